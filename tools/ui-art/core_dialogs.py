import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *
from item_cells import icon_node, item_icon_comp

def tl(size, pos):  # anchored to the parent's top-left corner
    return rt(size, pos, (0,1), pivot=(0,1))
def caption(name, pos, width, key, align='MiddleLeft'):
    return label(name, tl((width,32), pos), key, size=24, align=align, color=ACCENT)
def slot(name, pos, wear_type, index):
    at = 'Inventory/' + name + '/'
    return node(name, [tl((104,104), pos), img('Img/UI/Slot', raycast=True), {"type":"Button","colors":BTN_COLORS},
                       item_icon_comp(at), {"type":"PlayerWearItem","weraType":wear_type,"index":index,"durableCover":at+"Durable"}],
                icon_node() + [node('Durable', [rt((96,96)), img('Img/UI/DurableBar', imageType='Filled', fillMethod='Vertical', fillOrigin=1, fillAmount=0)])])

# --- BagDialog ------------------------------------------------------------------
PANEL = (1180, 580)
inv_kids = [
    node('Hero', [tl((200,284), (0,0)), img('Img/UI/ListFrame', sliced=16)], [
        node('Picture', [rt((180,264)), img(None), {"type":"BagCharacterIcon","iconArray":["Img/Hero/Hero0","Img/Hero/Hero1","Img/Hero/Hero2"]}])]),
    caption('EquipCaption', (222,0), 340, 'Dialog_Bag_02'),
    slot('HatSlot', (222,-36), 1, 0), slot('ShirtSlot', (338,-36), 2, 1), slot('BagSlot', (454,-36), 3, 2),
    caption('WeaponCaption', (222,-148), 340, 'Dialog_Bag_03'),
    slot('WeaponSlot0', (222,-180), 4, 0), slot('WeaponSlot1', (338,-180), 4, 1), slot('WeaponSlot2', (454,-180), 4, 2),
    caption('QuickCaption', (0,-298), 440, 'Dialog_Bag_04'),
    slot('QuickSlot0', (0,-330), 5, 0), slot('QuickSlot1', (116,-330), 5, 1), slot('QuickSlot2', (232,-330), 5, 2), slot('QuickSlot3', (348,-330), 5, 3),
    caption('SkillCaption', (466,-298), 104, 'Dialog_Bag_05'),
    node('Skill', [tl((104,104), (466,-330)), img('Img/UI/Slot', raycast=True), {"type":"Button","colors":BTN_COLORS}], [
        node('Picture', [rt((64,64)), img(None)])]),
    node('Tips', [tl((570,124), (0,-452)), img('Img/UI/RowFrame', sliced=16)], [
        label('Text', fill((18,18,10,10)), size=24, align='MiddleLeft', color=TEXT)]),
    caption('ItemsCaption', (600,-4), 300, 'Dialog_Bag_06'),
    node('WeightIcon', [tl((40,40), (1000,0)), img('Img/UI/Weight')]),
    label('Weight', tl((136,40), (1044,0)), size=28, align='MiddleRight', rich=True, overflow='Overflow'),
    scroll('BagList', tl((580,530), (600,-50)), grid((116,116),(12,12),4,(20,20,10,10)), at='Inventory/'),
    node('SelectFrame', [rt((116,116)), img('Img/UI/SelectFrame')]),
]
wear_kids = [
    label('Caption', tl((900,60), (0,0)), 'Dialog_Bag_07', size=30, align='MiddleLeft', color=ACCENT),
    button('BackBtn', tl((200,64), (980,0)), 'Button_Back', 'ButtonPlain', 28),
    scroll('WearList', tl((1180,504), (0,-76)), vlist(10, (12,12,10,10)), at='ChangeWear/'),
    label('NoFit', rt((900,80), (0,-40)), 'Dialog_Bag_08', size=30, color=DIM),
]
def panel(name, kids):
    return node(name, [rt(PANEL, (0,-40))], kids)
bag = panel_root('BagDialog', (1220,680), {"type":"PlayerBagDialog","isHaveCloseBtn":True,
        "inventoryPanel":"Inventory","changeWearPanel":"ChangeWear","phPanelHide":"PanelHideAnchor",
        "inventoryPanelListContentRoot":"Inventory/BagList/Viewport/Content","wearPanelListContentRoot":"ChangeWear/WearList/Viewport/Content",
        "PREFAB_BAG_LIST_CELL_RENDER":"Prefab/UI/BagItemCell","PREFAB_WEAR_ITEM_CELL_RENDER":"Prefab/UI/WearItemCell",
        "selectFrameCover":"Inventory/SelectFrame","wearItemListNoFitDesc":"ChangeWear/NoFit","bagWeightNumTF":"Inventory/Weight",
        "playerStatusTipsTF":"Inventory/Tips/Text","skillIcon":"Inventory/Skill/Picture","skillBtn":"Inventory/Skill",
        "closeWearPanelBtn":"ChangeWear/BackBtn"},
    [title_bar('Dialog_Bag_01'), close_btn((-14,-8)),
     panel('Inventory', inv_kids), panel('ChangeWear', wear_kids),
     node('PanelHideAnchor', [rt((10,10), (1500,-40))])])
write('Dialog/BagDialog', bag)

# --- Info dialogs -----------------------------------------------------------------
def info(name, comp, buttons, size=(720,440)):
    kids = [node('TitleBar', title_bar()['components'], [label('Name', fill((28,80,0,6)), size=34, align='MiddleLeft')]),
            close_btn((-14,-8)),
            node('DescFrame', [rt((size[0]-64, size[1]-72-28-110), (0,-(72+14)), (.5,1), pivot=(.5,1)), img('Img/UI/ListFrame', sliced=16)],
                 [label('Desc', fill((22,22,14,14)), size=28, align='UpperLeft', rich=True)])]
    if buttons:
        kids.append(node('Buttons', [rt((size[0]-64, 84), (0,22), (.5,0), pivot=(.5,0)),
                                     {"type":"HorizontalLayoutGroup","spacing":24,"childControlWidth":False,"childControlHeight":False,"childAlignment":"MiddleCenter"}], buttons))
    return panel_root(name, size, comp, kids)
B = lambda n, key, face: button(n, rt((200,76)), key, face, 30)
write('Dialog/ItemInfoDialog', info('ItemInfoDialog', {"type":"ItemInfoDialog","isHaveCloseBtn":True,"itemNameTF":"TitleBar/Name","itemDescTF":"DescFrame/Desc","btnTF":"Buttons/GreenBtn/Label","greenBtn":"Buttons/GreenBtn"},
        [button('GreenBtn', rt((220,76)), None, 'ButtonGood', 30)]))
write('Dialog/BagItemInfoDialog', info('BagItemInfoDialog', {"type":"BagItemInfoDialog","isHaveCloseBtn":True,"itemNameTF":"TitleBar/Name","itemDescTF":"DescFrame/Desc",
        "wearBtn":"Buttons/WearBtn","takeOffBtn":"Buttons/TakeOffBtn","useBtn":"Buttons/UseBtn","okBtn":"Buttons/OkBtn"},
        [B('WearBtn','Button_Wear','ButtonGood'), B('TakeOffBtn','Button_TakeOff','ButtonDanger'), B('UseBtn','Button_Use','ButtonAccent'), B('OkBtn','Button_OK','ButtonGood')]))
write('Dialog/BuffInfoDialog', info('BuffInfoDialog', {"type":"BuffInfoDialog","isHaveCloseBtn":True,"itemNameTF":"TitleBar/Name","itemDescTF":"DescFrame/Desc"},
        [button('OkBtn', rt((220,76)), 'Button_OK', 'ButtonGood', 30, extra=[{"type":"DialogCloseButton","dialog":"."}])], size=(640,380)))

# --- Chest and storage ----------------------------------------------------------------
def switch(name, storage):
    comp = {"type":"ItemSwithDialog","isHaveCloseBtn":True,"isSafeHouseStorage":storage,
            "ChestItemCellRenderPrefab":"Prefab/UI/SwitchChestItemCell","BagItemCellRenderPrefab":"Prefab/UI/SwitchBagItemCell",
            "chestPanelListRootGo":"ChestList/Viewport/Content","bagPanelListRootGo":"BagList/Viewport/Content",
            "bagWeightTF":"Weight","pickAllBtn":"PickAllBtn"}
    if storage: comp["saveAllBtn"] = "SaveAllBtn"
    kids = [title_bar('Dialog_Storage_01' if storage else 'Dialog_Chest_01'), close_btn((-14,-8)),
            caption('ChestCaption', (30,-88), 400, 'Dialog_Storage_02' if storage else 'Dialog_Chest_02'),
            caption('BagCaption', (630,-88), 300, 'Dialog_Chest_03'),
            node('WeightIcon', [tl((40,40), (1010,-84)), img('Img/UI/Weight')]),
            label('Weight', tl((136,40), (1054,-84)), size=28, align='MiddleRight', rich=True, overflow='Overflow'),
            scroll('ChestList', tl((560,430), (30,-130)), grid((116,116),(12,12),4,(18,18,10,10))),
            scroll('BagList', tl((560,430), (630,-130)), grid((116,116),(12,12),4,(18,18,10,10))),
            button('PickAllBtn', rt((260,76), (-300,22), (.5,0), pivot=(.5,0)), 'Dialog_Chest_04', 'ButtonAccent', 30)]
    if storage:
        kids.append(button('SaveAllBtn', rt((260,76), (300,22), (.5,0), pivot=(.5,0)), 'Dialog_Chest_05', 'ButtonGood', 30))
    return panel_root(name, (1220,680), comp, kids)
write('Dialog/SearchChestDialog', switch('SearchChestDialog', False))
write('Dialog/SafeHouseStorageDialog', switch('SafeHouseStorageDialog', True))

# --- Plain dialogs of fixed content --------------------------------------------------
def plain(name, title, body, size=(760,460)):
    return panel_root(name, size, {"type":"QFDialogBasic","isHaveCloseBtn":True},
        [title_bar(title), close_btn((-14,-8)),
         node('BodyFrame', [rt((size[0]-64, size[1]-72-28-110), (0,-(72+14)), (.5,1), pivot=(.5,1)), img('Img/UI/ListFrame', sliced=16)],
              [label('Body', fill((24,24,16,16)), body, size=27, align='UpperLeft')]),
         button('OkBtn', rt((240,76), (0,22), (.5,0), pivot=(.5,0)), 'Button_OK', 'ButtonGood', 30, extra=[{"type":"DialogCloseButton","dialog":"."}])])
write('Dialog/NewUserGuideDialog', plain('NewUserGuideDialog', 'Dialog_Guide_01', 'Dialog_Guide_02', (820,520)))
# WarningUserDialog: written by newgame.py.
write('Dialog/GameCenterErrorDialog', plain('GameCenterErrorDialog', 'Dialog_GameCenterError_01', 'Error_15', (640,380)))
print('dialogs ok')
