"""Writes the vault's room dialog templates (power room and its level-up,
repair, room work, storehouse and the safe room's box) and the storehouse row.

Run from the repository root: python3 tools/ui-art/vault_rooms.py
"""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *

GOOD = '#5FAE5A'
POWER = 'Img/Room/img_power'
HEART = 'Img/Room/img_heart'
COIN = 'Img/Room/img_coin'
NEED_ROW = 'Prefab/UI/VaultPropItem'
STORE_ROW = 'Prefab/UI/VaultStoreItem'

def tl(size, pos):  # anchored to the parent's top-left corner
    return rt(size, pos, (0,1), pivot=(0,1))
def bottom(size, y=28):
    return rt(size, (0,y), (.5,0), pivot=(.5,0))
def icon(name, rect, sprite):
    return node(name, [rect, img(sprite, preserveAspect=True)])
def cancel_btn():
    # A close button of the dialog's own: it does nothing while a request is under way.
    return node('CancelBtn', [rt((56,56), (-14,-8), (1,1), pivot=(1,1)), img('Img/UI/Close', raycast=True),
                              {"type":"Button","colors":BTN_COLORS}])
def text_button(name, rect, face='ButtonGood', key=None, size=30):
    # The label is written by the dialog unless a key is given.
    return button(name, rect, key, face, size)
def picture_frame(name, rect, sprite=None, inner=(200,160)):
    return node(name, [rect, img('Img/UI/InsetPanel', sliced=16)], [
        node('Picture', [rt(inner), img(sprite, preserveAspect=True)])])
def stat_row(name, pos, width, key, value_name, sprite=None, value_size=28):
    # "Caption ......... [icon] value": the value keeps to the right edge.
    kids = [label('Caption', tl((width - 150, 44), (12,0)), key, size=24, align='MiddleLeft', color=DIM, overflow='Overflow'),
            label(value_name, rt((110,44), (-12,0), (1,.5), pivot=(1,.5)), size=value_size, align='MiddleRight', color=TEXT, rich=True, overflow='Overflow')]
    if sprite:
        kids.insert(1, icon('Icon', rt((34,34), (-128,0), (1,.5), pivot=(1,.5)), sprite))
    return node(name, [tl((width,44), pos), img('Img/UI/RowFrame', sliced=16)], kids)
def dialog(name, size, comp, children):
    comp = dict({"isHaveCloseBtn":True, "okBtn":"OkBtn", "cancelBtn":"CancelBtn"}, **comp)
    return panel_root(name, size, comp, children)

# --- Power room ----------------------------------------------------------------------------
def power_room_dialog():
    size = (760, 480)
    right = 292
    width = 428
    can_up = node('CanUp', [tl((width,44), (right,-266))], [
        label('Caption', tl((width-150,44), (12,0)), 'Vault_LevelUpCost', size=24, align='MiddleLeft', color=ACCENT, overflow='Overflow'),
        icon('Icon', rt((34,34), (-128,0), (1,.5), pivot=(1,.5)), POWER)])
    comp = {"type":"VaultPowerRoomDialog","t_title":"TitleBar/Title","t_outHour":"Output/Value","t_capacity":"Capacity/Value",
            "t_need":"Need","t_btn":"OkBtn/Label","g_canUp":"CanUp"}
    return dialog('VaultPowerRoomDialog', size, comp, [
        title_bar(), cancel_btn(),
        picture_frame('Picture', tl((232,232), (36,-100)), 'Img/Room/Room_1', (208,208)),
        label('Desc', tl((width,60), (right,-96)), 'Refuge_1', size=22, align='UpperLeft', color=TEXT),
        stat_row('Output', (right,-166), width, 'Vault_OutHour', 'Value', POWER),
        stat_row('Capacity', (right,-216), width, 'Vault_Capacity', 'Value', POWER),
        can_up,
        label('Need', tl((width-12,44), (right,-266)), size=28, align='MiddleRight', color=TEXT, overflow='Overflow'),
        text_button('OkBtn', bottom((280,76)), 'ButtonAccent')])

def level_up_dialog():
    size = (700, 444)
    def compare(name, y, key, old, new):
        return node(name, [tl((620,56), (40,y)), img('Img/UI/RowFrame', sliced=16)], [
            label('Caption', tl((230,56), (16,0)), key, size=24, align='MiddleLeft', color=DIM, overflow='Overflow'),
            icon('Icon', tl((36,36), (250,-10)), POWER),
            label(old, tl((110,56), (296,0)), size=30, align='MiddleCenter', color=TEXT),
            icon('Arrow', tl((48,36), (414,-10)), 'Img/UI/TradeArrow'),
            label(new, tl((130,56), (470,0)), size=30, align='MiddleCenter', color=GOOD)])
    comp = {"type":"VaultPowerRoomLevelUpDialog","t_oldOutHour":"Output/Old","t_nextOutHour":"Output/Next",
            "t_oldCapacity":"Capacity/Old","t_nexfCapacity":"Capacity/Next"}
    return dialog('VaultPowerRoomLevelUpDialog', size, comp, [
        title_bar('Vault_LevelUp_Title'), cancel_btn(),
        icon('Spark', tl((72,72), (40,-90)), POWER),
        label('Desc', tl((520,72), (128,-90)), 'Vault_LevelUp_Desc', size=24, align='MiddleLeft', color=ACCENT),
        compare('Output', -184, 'Vault_OutHour', 'Old', 'Next'),
        compare('Capacity', -250, 'Vault_Capacity', 'Old', 'Next'),
        text_button('OkBtn', bottom((240,72), 26), 'ButtonGood', 'Button_OK')])

# --- Repair ----------------------------------------------------------------------------------
def repair_dialog():
    size = (720, 460)
    can_repair = node('CanRepair', [tl((640,56), (40,-206)), img('Img/UI/RowFrame', sliced=16)], [
        label('Caption', tl((360,56), (16,0)), 'Vault_RepairCost', size=24, align='MiddleLeft', color=ACCENT, overflow='Overflow'),
        icon('Icon', rt((40,40), (-150,0), (1,.5), pivot=(1,.5)), POWER),
        label('Num', rt((130,56), (-16,0), (1,.5), pivot=(1,.5)), size=30, align='MiddleRight', color=TEXT, overflow='Overflow')])
    comp = {"type":"VaultRepairRoomDialog","t_roomName":"TitleBar/Title","t_roomInfo":"Info","t_needNum":"CanRepair/Num",
            "t_needCondition":"Condition","t_textBtn":"OkBtn/Label","g_canRepair":"CanRepair"}
    return dialog('VaultRepairRoomDialog', size, comp, [
        title_bar(), cancel_btn(),
        node('Tools', [tl((84,84), (40,-96)), img('Img/UI/InsetPanel', sliced=16)], [icon('Picture', rt((64,64)), 'Img/UI/Unlock')]),
        label('Info', tl((532,96), (148,-90)), size=24, align='UpperLeft', color=TEXT),
        can_repair,
        label('Condition', tl((640,44), (40,-274)), size=22, align='MiddleLeft', color=DIM),
        text_button('OkBtn', bottom((280,76)), 'ButtonGood')])

# --- Room work -------------------------------------------------------------------------------
def work_dialog():
    size = (900, 590)
    right = 340
    width = 520
    need_time = node('NeedTime', [tl((width,44), (right,-176)), img('Img/UI/RowFrame', sliced=16)], [
        label('Caption', tl((width-150,44), (12,0)), 'Vault_WorkTime', size=24, align='MiddleLeft', color=DIM, overflow='Overflow'),
        label('Value', rt((220,44), (-12,0), (1,.5), pivot=(1,.5)), size=26, align='MiddleRight', color=TEXT, overflow='Overflow')])
    need_panel = node('NeedPanel', [tl((width,176), (right,-270)),
                                    {"type":"HorizontalLayoutGroup","spacing":12,"childControlWidth":False,"childControlHeight":False,
                                     "childAlignment":"MiddleLeft","padding":[4,4,3,3]}])
    countdown = node('Countdown', [tl((268,44), (36,-346)), img('Img/UI/RowFrame', sliced=16)], [
        label('Caption', tl((150,44), (12,0)), 'Vault_Working', size=22, align='MiddleLeft', color=GOOD, overflow='Overflow'),
        label('Value', rt((110,44), (-10,0), (1,.5), pivot=(1,.5)), size=28, align='MiddleRight', color=ACCENT, overflow='Overflow')])
    comp = {"type":"VaultRoomWorkDialog","okBtn":"MakeBtn","btn_make":"MakeBtn","img_workPlatform":"Platform/Picture",
            "text_workName":"TitleBar/Title","text_workInfo":"Info","text_needTime":"NeedTime/Value",
            "text_countdown":"Countdown/Value","text_btn":"MakeBtn/Label","obj_needPanel":"NeedPanel",
            "obj_needTime":"NeedTime","obj_countdown":"Countdown","prefab_propItem":NEED_ROW,"TotalTime":0}
    return dialog('VaultRoomWorkDialog', size, comp, [
        title_bar(), cancel_btn(),
        picture_frame('Platform', tl((268,232), (36,-100)), None, (240,208)),
        label('Info', tl((width,72), (right,-94)), size=23, align='UpperLeft', color=TEXT),
        need_time,
        label('NeedCaption', tl((width,36), (right,-230)), 'Vault_WorkNeeds', size=24, align='MiddleLeft', color=ACCENT),
        need_panel, countdown,
        text_button('MakeBtn', bottom((280,76), 26), 'ButtonGood')])

# --- Storehouse --------------------------------------------------------------------------------
def storehouse_dialog():
    size = (900, 580)
    comp = {"type":"VaultStorehouseDialog","obj_storePanel":"List/Viewport/Content","prefab_storeItem":STORE_ROW}
    return dialog('VaultStorehouseDialog', size, comp, [
        title_bar('Room_4'), cancel_btn(),
        scroll('List', tl((828,360), (36,-92)), grid((124,148), (12,12), 6, (8,8,8,8))),
        text_button('OkBtn', bottom((240,72), 26), 'ButtonGood', 'Button_OK')])

def store_row():
    comp = {"type":"VaultStoreItem","img_icon":"Icon","text_curNum":"Count"}
    return {"name":"VaultStoreItem","components":[rt((124,148)), img('Img/UI/Cell'), comp], "children":[
        node('Icon', [rt((96,96), (0,14)), img(None, preserveAspect=True)]),
        label('Count', rt((112,32), (-6,6), (1,0), pivot=(1,0)), size=26, align='LowerRight', color=TEXT, overflow='Overflow')]}

# --- Safe room's box -------------------------------------------------------------------------------
def box_dialog():
    size = (720, 480)
    hearts = node('Hearts', [tl((380,56), (300,-236)), img('Img/UI/RowFrame', sliced=16)], [
        icon('Icon', tl((40,40), (14,-8)), HEART),
        label('Cur', tl((150,56), (64,0)), size=30, align='MiddleRight', color=TEXT, overflow='Overflow'),
        label('Slash', tl((30,56), (216,0)), text='/', size=30, color=DIM),
        label('Need', tl((120,56), (248,0)), size=30, align='MiddleLeft', color=TEXT, overflow='Overflow')])
    reward = node('Reward', [tl((380,56), (300,-170)), img('Img/UI/RowFrame', sliced=16)], [
        icon('Icon', tl((40,40), (14,-8)), COIN),
        label('Info', tl((310,56), (64,0)), size=26, align='MiddleLeft', color=ACCENT, overflow='Overflow')])
    comp = {"type":"VaultOpenBoxDialog","text_boxName":"BoxName","text_boxInfo":"Reward/Info","text_curNum":"Hearts/Cur",
            "text_needNum":"Hearts/Need"}
    return dialog('VaultOpenBoxDialog', size, comp, [
        title_bar('Room_3'), cancel_btn(),
        picture_frame('Box', tl((232,232), (40,-96)), 'Img/Room/Room_3', (208,208)),
        label('BoxName', tl((380,52), (300,-96)), size=34, align='MiddleLeft', color=ACCENT),
        reward, hearts,
        label('Hint', tl((380,40), (300,-300)), 'Vault_BoxHint', size=21, align='MiddleLeft', color=DIM),
        text_button('OkBtn', bottom((280,76)), 'ButtonAccent', 'Button_Exchange')])

if __name__ == '__main__':
    write('Dialog/VaultPowerRoomDialog', power_room_dialog())
    write('Dialog/VaultPowerRoomLevelUpDialog', level_up_dialog())
    write('Dialog/VaultRepairRoomDialog', repair_dialog())
    write('Dialog/VaultRoomWorkDialog', work_dialog())
    write('Dialog/VaultStorehouseDialog', storehouse_dialog())
    write('Dialog/VaultOpenBoxDialog', box_dialog())
    write('UI/VaultStoreItem', store_row())
    print('vault room dialogs ok')
