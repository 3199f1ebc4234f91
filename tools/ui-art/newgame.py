import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *

def tl(size, pos):  # anchored to the parent's top-left corner
    return rt(size, pos, (0,1), pivot=(0,1))
def caption(name, pos, width, key, size=26):
    return label(name, tl((width,36), pos), key, size=size, align='MiddleLeft', color=ACCENT)
def frame(name, rect, sprite='Img/UI/RowFrame', kids=None, extra=None):
    comps = [rect, img(sprite, sliced=16, raycast=bool(extra))] + (extra or [])
    return node(name, comps, kids)
def plain_node(name, rect, extra=None, kids=None):
    return node(name, [rect] + (extra or []), kids)
def picture(name, rect, sprite=None, extra=None):
    return node(name, [rect, img(sprite, preserveAspect=True)] + (extra or []))
def slot_kids(size=96):
    return [node('Plus', [rt((44,44)), img('Img/UI/Plus')]),
            node('Picture', [rt((size,size)), img(None, preserveAspect=True)])]
def price_button(name, rect):
    # buy button: coin or diamond mark and the price
    return node(name, [rect, img('Img/UI/ButtonAccent', sliced=20, raycast=True), {"type":"Button","colors":BTN_COLORS}], [
        node('CoinIcon', [rt((40,40), (-50,0)), img('Img/UI/IconCoin', preserveAspect=True)]),
        node('DiamondIcon', [rt((40,40), (-50,0)), img('Img/UI/IconDiamond', preserveAspect=True)]),
        label('Price', rt((110,50), (28,0)), size=28, align='MiddleLeft', overflow='Overflow')])

# --- StartGameDialog ----------------------------------------------------------------
def start_slot(i):
    return node('Slot%d' % i, [tl((116,116), (440 + 132*i, -138)), img('Img/UI/Slot', raycast=True), {"type":"Button","colors":BTN_COLORS},
                               {"type":"StartGameItemIcon","index":i,"icon":"Slot%d/Picture" % i,"plusIcon":"Slot%d/Plus" % i}], slot_kids())
start = panel_root('StartGameDialog', (1200,680), {"type":"StartGameDialog","isHaveCloseBtn":True,
        "skillIcon":"SkillFrame/Icon/Picture","skillNameTF":"SkillFrame/Name","skillDescTF":"SkillFrame/Desc",
        "choiceActorBtn":"ChoiceActorBtn","choiceItemBtn":"ChoiceItemBtn","choiceSkillBtn":"ChoiceSkillBtn","startBtn":"StartBtn"},
    [title_bar('Dialog_StartGame_01'), close_btn((-14,-8)),
     node('Stage', [tl((360,460), (30,-90)), img('Img/UI/HeroStage')], [
         node('Hero', [rt((240,400), (0,20)), img('Img/Hero/Body0', preserveAspect=True),
                       {"type":"StartGameCharacterIcon","spriteList":["Img/Hero/Body0","Img/Hero/Body1","Img/Hero/Body2"],"nameTF":"Stage/Hero/Name"}],
              [label('Name', rt((340,44), (0,-2), (.5,0), pivot=(.5,1)), size=32, color=ACCENT)])]),
     button('ChoiceActorBtn', tl((360,76), (30,-574)), 'Dialog_StartGame_05', 'ButtonPlain', 28),
     caption('ToolsCaption', (440,-92), 700, 'Dialog_StartGame_02'),
     start_slot(0), start_slot(1), start_slot(2),
     button('ChoiceItemBtn', tl((300,76), (860,-158)), 'Dialog_StartGame_06', 'ButtonPlain', 28),
     caption('SkillCaption', (440,-282), 700, 'Dialog_StartGame_03'),
     node('SkillFrame', [tl((730,156), (440,-322)), img('Img/UI/RowFrame', sliced=16)], [
         node('Icon', [rt((104,104), (14,0), (0,.5), pivot=(0,.5)), img('Img/UI/Slot')], [
             node('Picture', [rt((64,64)), img(None, preserveAspect=True)])]),
         label('Name', tl((380,40), (134,-12)), size=28, align='MiddleLeft', color=ACCENT),
         label('Desc', tl((580,92), (134,-54)), size=22, align='UpperLeft')]),
     button('ChoiceSkillBtn', tl((300,76), (870,-490)), 'Dialog_StartGame_07', 'ButtonPlain', 28),
     button('StartBtn', tl((730,80), (440,-574)), 'Dialog_StartGame_04', 'ButtonAccent', 34)])
write('Dialog/StartGameDialog', start)

# --- ChoiceHeroDialog -------------------------------------------------------------------
HERO_SHOP = {1: 'ShopItem017', 2: 'ShopItem018'}
def hero_card(n):
    at = 'Hero%d/' % n  # template paths start at the dialog's root
    comp = {"type":"ChoiceHeroBtnSwith","heroType":n,"choiceBtn":at+"ChoiceBtn"}
    kids = [node('Portrait', [rt((200,200), (0,-16), (.5,1), pivot=(.5,1)), img('Img/Hero/Portrait%d' % n)], [
                node('Cover', [fill(), img('Img/UI/LockCover'), {"type":"ChoiceHeroLockSwithImg","heroType":n,"swithcType":"ALPHA_LOCk"}]),
                node('Padlock', [rt((48,48), (8,8), (1,1), pivot=(1,1)), img('Img/UI/Lock'),
                                 {"type":"ChoiceHeroLockSwithImg","heroType":n,"swithcType":"SWITCH","lockImg":"Img/UI/Lock","unlockImg":"Img/UI/Unlock"}])]),
            label('Name', rt((330,44), (0,-226), (.5,1), pivot=(.5,1)), 'Hero%d_Name' % n, size=32, color=ACCENT),
            label('Desc', rt((316,170), (0,-276), (.5,1), pivot=(.5,1)), 'Hero%d_Desc' % n, size=22, align='UpperLeft'),
            button('ChoiceBtn', rt((240,72), (0,18), (.5,0), pivot=(.5,0)), 'Button_Choice', 'ButtonGood', 28)]
    if n in HERO_SHOP:
        comp.update({"unlockBtn":at+"UnlockBtn","unlockShopMetaID":HERO_SHOP[n]})
        kids.append(button('UnlockBtn', rt((240,72), (0,18), (.5,0), pivot=(.5,0)), 'Button_Unlock', 'ButtonAccent', 28))
    return node('Hero%d' % n, [tl((360,540), (30 + 390*n, -88)), img('Img/UI/RowFrame', sliced=16), comp], kids)
hero = panel_root('ChoiceHeroDialog', (1200,660), {"type":"ChoiceHeroDialog","isHaveCloseBtn":True},
    [title_bar('Dialog_ChoiceHero_01'), close_btn((-14,-8)), hero_card(0), hero_card(1), hero_card(2)])
write('Dialog/ChoiceHeroDialog', hero)

# --- ChoiceToolsDialog --------------------------------------------------------------------
def tool_slot(i):
    return node('Slot%d' % i, [tl((116,116), (82, -140 - 136*i)), img('Img/UI/Slot', raycast=True), {"type":"Button","colors":BTN_COLORS},
                               {"type":"ChoiceToolsLeftSideIcon","index":i,"icon":"Slot%d/Picture" % i,"addPlusIcon":"Slot%d/Plus" % i,"selectFrame":"Slot%d/SelectFrame" % i}],
                slot_kids() + [node('SelectFrame', [rt((124,124)), img('Img/UI/SelectFrame')])])
tools = panel_root('ChoiceToolsDialog', (1200,680), {"type":"ChoiceToolsDialog","isHaveCloseBtn":True,
        "listRoot":"ToolList/Viewport/Content","cellRenderPrefab":"Prefab/UI/ChoiceToolsCell"},
    [title_bar('Dialog_ChoiceTools_01'), close_btn((-14,-8)),
     caption('SlotsCaption', (30,-92), 250, 'Dialog_StartGame_02', 24),
     tool_slot(0), tool_slot(1), tool_slot(2),
     label('Hint', tl((250,110), (30,-550)), 'Dialog_ChoiceTools_03', size=20, align='UpperLeft', color=DIM),
     scroll('ToolList', tl((890,570), (290,-90)), vlist(10, (12,12,10,10)))])
write('Dialog/ChoiceToolsDialog', tools)

tool_cell = {"name":"ChoiceToolsCell","components":[rt((860,128)), img('Img/UI/RowFrame', sliced=16),
        {"type":"ChoiceToolsListCellRender","icon":"Slot/Picture","descTF":"Desc","numTF":"Slot/Count","buyPriceTF":"BuyBtn/Price",
         "coinsIcon":"BuyBtn/CoinIcon","crashIcon":"BuyBtn/DiamondIcon","equipBtn":"EquipBtn","demountBtn":"DemountBtn","buyBtn":"BuyBtn"}],
    "children":[
        node('Slot', [rt((108,108), (12,0), (0,.5), pivot=(0,.5)), img('Img/UI/Slot')], [
            node('Picture', [rt((96,96)), img(None, preserveAspect=True, raycast=True), {"type":"Button","colors":BTN_COLORS}]),
            node('Count', [rt((100,30), (-6,4), (1,0), pivot=(1,0)), txt('', 24, 'LowerRight', TEXT, rich=True, overflow='Overflow')])]),
        label('Desc', {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"pivot":[0,.5],"sizeDelta":[-(136+236),-14],"anchoredPosition":[136,0]},
              size=21, align='MiddleLeft'),
        button('EquipBtn', rt((200,72), (-16,0), (1,.5), pivot=(1,.5)), 'Dialog_ChoiceTools_04', 'ButtonGood', 28),
        button('DemountBtn', rt((200,72), (-16,0), (1,.5), pivot=(1,.5)), 'Dialog_ChoiceTools_05', 'ButtonDanger', 28),
        price_button('BuyBtn', rt((200,72), (-16,0), (1,.5), pivot=(1,.5)))]}
write('UI/ChoiceToolsCell', tool_cell)

# --- ChoiceSkillDialog --------------------------------------------------------------------
skill = panel_root('ChoiceSkillDialog', (1200,680), {"type":"ChoiceSkillDialog","isHaveCloseBtn":True,
        "listRoot":"SkillList/Viewport/Content","cellRenderPrefab":"Prefab/UI/ChoiceSkillCell",
        "leftIcon":"Chosen/Icon/Picture","leftSkillNameTF":"Chosen/Name","leftSkillDescTF":"Chosen/Desc"},
    [title_bar('Dialog_ChoiceSkill_02'), close_btn((-14,-8)),
     caption('ChosenCaption', (30,-92), 300, 'Dialog_ChoiceSkill_03', 24),
     node('Chosen', [tl((310,440), (30,-132)), img('Img/UI/RowFrame', sliced=16)], [
         node('Icon', [rt((120,120), (0,-20), (.5,1), pivot=(.5,1)), img('Img/UI/Slot')], [
             node('Picture', [rt((64,64)), img(None, preserveAspect=True)])]),
         label('Name', rt((280,44), (0,-150), (.5,1), pivot=(.5,1)), size=30, color=ACCENT),
         label('Desc', rt((270,220), (0,-202), (.5,1), pivot=(.5,1)), size=22, align='UpperLeft')]),
     scroll('SkillList', tl((820,570), (350,-90)), vlist(10, (12,12,10,10)))])
write('Dialog/ChoiceSkillDialog', skill)

bar_left = {"type":"RectTransform","anchorMin":[0,.5],"anchorMax":[0,.5],"pivot":[0,.5],"sizeDelta":[260,18],"anchoredPosition":[4,0]}
skill_cell = {"name":"ChoiceSkillCell","components":[rt((790,118)), img('Img/UI/RowFrame', sliced=16),
        {"type":"ChoiceSkillListCellRender","icon":"Slot/Picture","skillLevelTF":"Slot/Level","descTF":"Desc",
         "progressGroup":"Progress","progressImg":"Progress/Track/Fill","progressNumTF":"Progress/Num",
         "upgradeBtn":"UpgradeBtn","choiceBtn":"ChoiceBtn","choiceBtnText":"ChoiceBtn/Label"}],
    "children":[
        node('Slot', [rt((96,96), (12,0), (0,.5), pivot=(0,.5)), img('Img/UI/Slot')], [
            node('Picture', [rt((64,64)), img(None, preserveAspect=True)]),
            node('Level', [rt((90,26), (0,2), (.5,0), pivot=(.5,0)), txt('', 20, 'LowerCenter', ACCENT, overflow='Overflow')])]),
        label('Desc', tl((460,62), (124,-8)), size=21, align='UpperLeft'),
        node('Progress', [tl((460,30), (124,-78))], [
            node('Track', [{"type":"RectTransform","anchorMin":[0,.5],"anchorMax":[0,.5],"pivot":[0,.5],"sizeDelta":[268,26],"anchoredPosition":[0,0]},
                           img('Img/UI/ProgressBg', sliced=10)], [
                node('Fill', [bar_left, img('Img/UI/ProgressFill', sliced=10)])]),
            label('Num', {"type":"RectTransform","anchorMin":[0,.5],"anchorMax":[0,.5],"pivot":[0,.5],"sizeDelta":[180,30],"anchoredPosition":[280,0]},
                  size=22, align='MiddleLeft', overflow='Overflow')]),
        button('UpgradeBtn', rt((170,70), (-14,0), (1,.5), pivot=(1,.5)), 'Button_Levelup', 'ButtonAccent', 26),
        button('ChoiceBtn', rt((170,70), (-14,0), (1,.5), pivot=(1,.5)), None, 'ButtonGood', 26)]}
write('UI/ChoiceSkillCell', skill_cell)

# --- SettingDialog ------------------------------------------------------------------------
def toggle(name, pos):
    return node(name, [tl((120,56), pos), img('Img/UI/ToggleOn', raycast=True), {"type":"Button","colors":BTN_COLORS},
                       {"type":"QFToggleBtn","onImg":"Img/UI/ToggleOn","offImg":"Img/UI/ToggleOff"}])
setting = panel_root('SettingDialog', (780,560), {"type":"SettingDialog","isHaveCloseBtn":True,
        "homeBtn":"Buttons/HomeBtn","saveBtn":"Buttons/SaveBtn","exchangeBtn":"Buttons/ExchangeBtn",
        "soundBtn":"SoundToggle","fxBtn":"FxToggle","versionTF":"Info/Version","idTF":"Info/Id","mailTF":"Info/Mail"},
    [title_bar('Welcome_Setting'), close_btn((-14,-8)),
     label('SoundLabel', tl((400,56), (60,-104)), 'Dialog_Setting_01', size=30, align='MiddleLeft'),
     toggle('SoundToggle', (600,-104)),
     label('FxLabel', tl((400,56), (60,-180)), 'Dialog_Setting_02', size=30, align='MiddleLeft'),
     toggle('FxToggle', (600,-180)),
     node('Buttons', [tl((720,80), (30,-262)),
                      {"type":"HorizontalLayoutGroup","spacing":20,"childControlWidth":False,"childControlHeight":False,"childAlignment":"MiddleCenter"}], [
         button('SaveBtn', rt((220,76)), 'Dialog_Setting_03', 'ButtonGood', 28),
         button('HomeBtn', rt((220,76)), 'Dialog_Setting_04', 'ButtonDanger', 28),
         button('ExchangeBtn', rt((220,76)), 'Dialog_Setting_05', 'ButtonAccent', 28)]),
     node('Info', [tl((720,160), (30,-370)), img('Img/UI/ListFrame', sliced=16)], [
         label('Version', tl((680,40), (20,-12)), size=24, align='MiddleLeft', color=DIM),
         label('Id', tl((680,40), (20,-58)), size=24, align='MiddleLeft', color=DIM),
         label('Mail', tl((680,40), (20,-104)), 'Dialog_Setting_06', size=24, align='MiddleLeft', color=DIM)])])
write('Dialog/SettingDialog', setting)

# --- SwithLanguageDialog ------------------------------------------------------------------
def language(name, code, text):
    # the language's own name, the same in both languages
    return node(name, [rt((260,130)), img('Img/UI/ButtonPlain', sliced=20, raycast=True), {"type":"Button","colors":BTN_COLORS},
                       {"type":"LanguageBtn","language":code,"selectIcon":"Choices/"+name+"/Check"}], [
        label('Label', fill((10,10,10,10)), text=text, size=36),
        node('Check', [rt((48,48), (10,10), (1,1), pivot=(1,1)), img('Img/UI/Check')])])
lang = panel_root('SwithLanguageDialog', (680,400), {"type":"SwithLanguageDialog","isHaveCloseBtn":True,"chinese":"Choices/Chinese","english":"Choices/English"},
    [title_bar('Welcome_Language'), close_btn((-14,-8)),
     label('Hint', tl((620,50), (30,-92)), 'Dialog_Language_01', size=24, align='MiddleLeft', color=DIM),
     node('Choices', [tl((620,150), (30,-170)),
                      {"type":"HorizontalLayoutGroup","spacing":40,"childControlWidth":False,"childControlHeight":False,"childAlignment":"MiddleCenter"}], [
         language('Chinese', 'ZH_CN', '中文'), language('English', 'EN_US', 'English')])])
write('Dialog/SwithLanguageDialog', lang)

# --- WarningUserDialog: fixed notice for a brand-new player; OK sits at (640, 560) ----------
SIZE = (820,520)
warning = panel_root('WarningUserDialog', SIZE, {"type":"QFDialogBasic","isHaveCloseBtn":True},
    [title_bar('Dialog_Warning_01'), close_btn((-14,-8)),
     node('BodyFrame', [rt((SIZE[0]-64, SIZE[1]-72-28-110), (0,-(72+14)), (.5,1), pivot=(.5,1)), img('Img/UI/ListFrame', sliced=16)],
          [label('Body', fill((24,24,16,16)), 'Dialog_Warning_02', size=27, align='UpperLeft')]),
     button('OkBtn', rt((240,76), (0,22), (.5,0), pivot=(.5,0)), 'Button_OK', 'ButtonGood', 30, extra=[{"type":"DialogCloseButton","dialog":"."}])])
write('Dialog/WarningUserDialog', warning)
print('new-game dialogs ok')
