"""Writes the developer templates: the welcome screen's developer entry, the
developer tools scene (dialog openers, data buttons, cheat digits, tab test,
mock-up screens, test scripts), the building test scene and the two scenes
of the scene-load test.

Run from anywhere: python3 tools/ui-art/devtools.py
"""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *

def tl(size, pos):  # anchored to the parent's top-left corner
    return rt(size, pos, (0,1), pivot=(0,1))
def tr(size, pos):  # anchored to the parent's top-right corner
    return rt(size, pos, (1,1), pivot=(1,1))
def hidden(n):
    n["active"] = False
    return n
def bind(handler, arg=None, target=None):
    c = {"type":"DevClickBinding","handler":handler}
    if arg is not None: c["arg"] = str(arg)
    if target is not None: c["target"] = target
    return c
def dev_btn(name, key, handler, comp=None, arg=None, target=None, face='ButtonPlain', rect=None, size=22):
    extra = []
    if comp: extra.append({"type":comp})
    extra.append(bind(handler, arg, target))
    return button(name, rect or rt((196,52)), key, face, size, extra)
def scene_btn(name, key, scene, rect=None, face='ButtonAccent'):
    return dev_btn(name, key, 'FakeUIChoiceAvatarBtn.OnClickStartGameBtn', 'FakeUIChoiceAvatarBtn', scene, face=face, rect=rect)
def camera(extra=None):
    comps = [{"type":"Camera","orthographicSize":3.6,"backgroundColor":"#1a1d24"}] + (extra or [])
    return {"name":"Main Camera","tag":"MainCamera","position":[0,2.4,-10],"components":comps}
def canvas(name, order, children):
    return {"name":name,"components":[{"type":"Canvas","sortingOrder":order}],"children":children}
def panel_bg():
    return node('Bg', [fill(), img('Img/UI/Panel', sliced=24)])

# The welcome screen's way into the developer scenes, top-left, over the welcome canvas.
# Its label is plain text: the welcome screen shows before the text tables arrive.
entry_btn = scene_btn('DevEntryBtn', None, 'DevTools', tl((120,52), (16,-16)))
entry_btn['children'][0]['components'][1]['text'] = 'DEV'
entry = canvas('DevEntry', 5, [entry_btn])
write('Dev/DevEntry', entry)

OPENERS = [
    ('SkillChoice', 'Dev_SkillChoice', 'DevDialogBtn.OnClickDevBtn', 'DevDialogBtn', None),
    ('Bag', 'Dev_Bag', 'DevOpenDialogBtn.OpenChoiceFloorDialog', 'DevOpenDialogBtn', None),
    ('FixWorkshop', 'Dev_FixWorkshop', 'DevCommonBtn.OpenFixWorkshopDialog', 'DevCommonBtn', 'Tool'),
    ('ToolWorkshop', 'Dev_ToolWorkshop', 'DevCommonBtn.OpenToolWorkshopDialog', 'DevCommonBtn', None),
    ('FoodWorkshop', 'Dev_FoodWorkshop', 'DevCommonBtn.OpenFoodWorkshopDialog', 'DevCommonBtn', None),
    ('BedWorkshop', 'Dev_BedWorkshop', 'DevCommonBtn.OpenBedWorkshopDialog', 'DevCommonBtn', None),
    ('SearchChest', 'Dev_SearchChest', 'DevCommonBtn.OpenSearchChestDialog', 'DevCommonBtn', None),
    ('Storage', 'Dev_Storage', 'DevCommonBtn.OpenSafeHouseStorageBoxDialog', 'DevCommonBtn', None),
    ('GameLose', 'Dev_GameLose', 'DevCommonBtn.OpenGameLoseDialog', 'DevCommonBtn', None),
    ('MissionItem', 'Dev_MissionItem', 'DevOpenMissionItemInfoDialog.OnClickBtn', 'DevOpenMissionItemInfoDialog', 'MissionItem01'),
    ('Trade', 'Dev_Trade', 'DevOpenTradeDialogBtn.OpenTradeDialog', 'DevOpenTradeDialogBtn', None),
    ('AddTime', 'Dev_AddTime', 'DevCommonBtn.AddGameTime', 'DevCommonBtn', 3600),
    ('CDNotify', 'Dev_CDNotify', 'DevCommonBtn.SendCDNotify', 'DevCommonBtn', None),
    ('FlyError', 'Dev_FlyError', 'DevCommonBtn.FlyErrorMsg', 'DevCommonBtn', None),
    ('AddBuff', 'Dev_AddBuff', 'TestAddBuffIcon.OnClickAddBuff', 'TestAddBuffIcon', None),
    ('EndStory', 'Dev_EndStory', 'DevWelcomeBtn.OnClickWelcomeBtn', 'DevWelcomeBtn', None),
    ('AddBlood', 'Dev_AddBlood', 'DevCheatBtn.OnClickAddBloodBtn', 'DevCheatBtn', None),
    ('AddEnergy', 'Dev_AddEnergy', 'DevCheatBtn.OnClickAddEnergyBtn', 'DevCheatBtn', None),
    ('AddHungry', 'Dev_AddHungry', 'DevCheatBtn.OnClickAddHungryBtn', 'DevCheatBtn', None),
    ('AddMaxBlood', 'Dev_AddMaxBlood', 'DevCheatBtn.OnClickAddMaxBloodBtn', 'DevCheatBtn', None),
]
FAKES = [('FakeSearch', 'Dev_FakeSearch'), ('FakeBag', 'Dev_FakeBag'), ('FakeBed', 'Dev_FakeBed'),
         ('FakeFood', 'Dev_FakeFood'), ('FakeWork', 'Dev_FakeWork')]

buttons = node('Buttons', [tl((1248,300), (16,-84)),
                           {"type":"GridLayoutGroup","cellSize":[196,52],"spacing":[12,10],"constraint":"FixedColumnCount",
                            "constraintCount":6,"padding":[0,0,0,0],"childAlignment":"UpperLeft"}],
               [dev_btn(n, k, h, c, a) for n, k, h, c, a in OPENERS] +
               [dev_btn('Show' + n, k, 'FakeUIFacade.OpenFakeUIByType', arg=i, target='DevCanvas/FakeUI')
                for i, (n, k) in enumerate(FAKES)])

cheat = node('Cheat', [tl((620,64), (16,-404)), {"type":"CheatTool"},
                       {"type":"HorizontalLayoutGroup","spacing":10,"childControlWidth":False,"childControlHeight":False,"childAlignment":"MiddleLeft"}],
             [dev_btn('P%d' % d, 'Dev_Digit_%d' % d, 'CheatTool.PushP%d' % d, target='DevCanvas/Cheat', rect=rt((90,52)))
              for d in (1, 2, 3)] +
             [dev_btn('CheatBtn', 'Dev_Cheat', 'CheatTool.OnClickCheatBtn', target='DevCanvas/Cheat', rect=rt((196,52)))])

def tab(name, key):
    return node(name, [rt((180,52)), img('Img/UI/ButtonPlain', sliced=20, raycast=True),
                       {"type":"Toggle","isOn":False,"graphic":"DevCanvas/Tabs/"+name+"/On","group":"DevCanvas/Tabs"}],
                [node('On', [fill(), img('Img/UI/ButtonAccent', sliced=20)]),
                 label('Label', fill((8,8,4,8)), key, size=22)])
tabs = node('Tabs', [tl((380,56), (660,-404)), {"type":"ToggleGroup"},
                     {"type":"QFToggleGroup","defaultSelectToggle":"DevCanvas/Tabs/BagBtn"},
                     {"type":"HorizontalLayoutGroup","spacing":12,"childControlWidth":False,"childControlHeight":False,"childAlignment":"MiddleLeft"}],
            [tab('BagBtn', 'Dev_TabBag'), tab('EquipBtn', 'Dev_TabEquip')])
change_tab = dev_btn('ChangeTab', 'Dev_ChangeTab', 'TestChangeTabbar.OnClickChangeTabbar', rect=tl((196,52), (1060,-404)))
change_tab['components'].insert(3, {"type":"TestChangeTabbar","tabar":"DevCanvas/Tabs"})

def fake_panel(name, key):
    return hidden(node(name, [rt((420,170), (0,0), (1,0), pivot=(1,0)), img('Img/UI/Panel', sliced=24)],
                       [label('Label', fill((16,16,16,16)), key, size=28, color=ACCENT)]))
fake_ui = node('FakeUI', [rt((420,170), (-16,100), (1,0), pivot=(1,0)),
                          dict({"type":"FakeUIFacade"}, **{n[0].lower() + n[1:]: 'DevCanvas/FakeUI/' + n for n, _ in FAKES})],
               [fake_panel(n, k) for n, k in FAKES])

scenes = node('Scenes', [rt((660,52), (16,24), (0,0), pivot=(0,0)),
                         {"type":"HorizontalLayoutGroup","spacing":12,"childControlWidth":False,"childControlHeight":False,"childAlignment":"MiddleLeft"}],
              [scene_btn('Demo', 'Dev_Demo', 'Demo', rt((196,52))),
               scene_btn('LoadTest', 'Dev_LoadTest', 'LoadingA', rt((196,52))),
               scene_btn('Back', 'Dev_Back', 'Welcome', rt((196,52)), face='ButtonGood')])

dynamic = node('DynamicLabel', [tl((600,44), (16,-488)), txt('', 24, 'MiddleLeft', DIM, rich=True), i18n('Dev_LabelBounds'),
                                {"type":"DynamicTFWidth"}])

dev_tools = {"name":"DevToolsScene","children":[
    camera(),
    canvas('DevCanvas', 0, [
        node('Background', [fill(), img(color='#20242C')]),
        label('Title', tl((800,56), (16,-16)), 'Dev_Title', size=34, align='MiddleLeft', color=ACCENT),
        buttons, cheat, tabs, change_tab, dynamic, fake_ui, scenes]),
    node('TestScripts', [{"type":"TestNotifyLogic"}, {"type":"TestListContain"}, {"type":"SaveFileLogic"},
                         {"type":"FillVoMangerWithFakeData"}])]}
write('Dev/DevToolsScene', dev_tools)

# The building test scene: its own scene root, the player created at
# PlayerStart, zombie points, and the tester's buttons down the right side.
POINTS = [(-9.0, 0.3), (-2.0, 0.3), (4.0, 0.3)]
demo_buttons = node('Buttons', [tr((220,470), (-12,-110)),
                                {"type":"VerticalLayoutGroup","spacing":8,"childControlWidth":True,"childControlHeight":False,
                                 "childAlignment":"UpperCenter","padding":[0,0,0,0]}],
    [dev_btn('Generate', 'Dev_Generate', 'DevGenerateScene.Generate', target='DevGenerateScene', rect=rt((220,48))),
     dev_btn('Rebuild', 'Dev_Rebuild', 'DevGenerateScene.ReCreateFromVo', target='DevGenerateScene', rect=rt((220,48))),
     dev_btn('AddZombie', 'Dev_AddZombie', 'AddZombieBtn.OnClickAddZombieBtn', target='DevZombies', rect=rt((220,48))),
     dev_btn('SkillTest', 'Dev_SkillTest', 'SkillTestBtn.OnClickSillTestBtn', target='DevZombies', rect=rt((220,48))),
     dev_btn('Night', 'Dev_Night', 'DayNightChangeSlider.OnSliderValueChange', arg=0.3, target='Main Camera', rect=rt((220,48))),
     dev_btn('Dusk', 'Dev_Dusk', 'DayNightChangeSlider.OnSliderValueChange', arg=0.65, target='Main Camera', rect=rt((220,48))),
     dev_btn('Day', 'Dev_Day', 'DayNightChangeSlider.OnSliderValueChange', arg=1, target='Main Camera', rect=rt((220,48))),
     scene_btn('Back', 'Dev_Back', 'DevTools', rt((220,48)), face='ButtonGood')])
demo = {"name":"DemoScene","children":[
    camera([{"type":"CameraRig"}, {"type":"Light2D","lightType":"Global","color":"#FFFFFF"},
            {"type":"DayNightChangeSlider","lightCamera":"Main Camera"}]),
    {"name":"SceneRoot","children":[
        {"name":"BuildingStart","position":[-13.61,0,0]}, {"name":"BuildingEnd"}, {"name":"ActorRoot"},
        {"name":"PlayerStart","position":[-3,0.3,0]},
        # the street floor the player stands on before a building exists
        {"name":"Ground","layer":"PhysicStaicBlock","position":[90,-0.2,0],"components":[{"type":"BoxCollider2D","size":[300,1.0]}]},
        {"name":"ZombiePoints","children":[{"name":"P%d" % i,"position":[x,y,0]} for i, (x, y) in enumerate(POINTS)]}]},
    node('DevGenerateScene', [{"type":"DevGenerateScene","buildingID":"Demo","sceneRootTrans":"SceneRoot"}]),
    node('SceneInitLogic', [{"type":"SceneInitLogic","sceneRootTrans":"SceneRoot","playerStartPos":"SceneRoot/PlayerStart",
                             "sceneType":"FINAL_FIGHT"}]),
    node('DevZombies', [{"type":"AddZombieBtn","ZombiePrefab":"Prefab/Actor/Zombie/Z001",
                         "randomPointArray":{str(i): "SceneRoot/ZombiePoints/P%d" % i for i in range(len(POINTS))}},
                        {"type":"SkillTestBtn","hitGo":"Prefab/FX/Smoke","hitGoRootTrans":"SceneRoot"}]),
    canvas('DevCanvas', 1, [demo_buttons])]}
write('Dev/DemoScene', demo)

loading_a = {"name":"LoadingAScene","children":[
    camera(),
    canvas('DevCanvas', 0, [
        node('Background', [fill(), img(color='#20242C')]),
        label('Title', tl((800,56), (16,-16)), 'Dev_LoadTest', size=34, align='MiddleLeft', color=ACCENT),
        dev_btn('LoadB', 'Dev_LoadB', 'LoadALoadBtn.OnClickLoadBtn', 'LoadALoadBtn', rect=rt((260,64), (0,0)), face='ButtonGood', size=26),
        scene_btn('Back', 'Dev_Back', 'DevTools', rt((196,52), (16,24), (0,0), pivot=(0,0)))])]}
write('Dev/LoadingAScene', loading_a)

loading_b = {"name":"LoadingBScene","children":[
    {"name":"SceneRoot","children":[{"name":"BuildStartPosPH","position":[-13.61,0,0]}]},
    node('LoadBInitLogic', [{"type":"LoadBInitLogic"}]),
    camera(),
    canvas('DevCanvas', 0, [
        node('Background', [fill(), img(color='#262B36')]),
        label('Title', tl((800,56), (16,-16)), 'Dev_SceneB', size=34, align='MiddleLeft', color=ACCENT),
        scene_btn('Back', 'Dev_Back', 'DevTools', rt((196,52), (16,24), (0,0), pivot=(0,0)))])]}
write('Dev/LoadingBScene', loading_b)
