"""Templates of the NPC trade, mission, talk and lift floor dialogs, their
cells, the NPC follow node with its button bar, and the action marks of the
side-view scenes. Run from the repository root: python3 tools/ui-art/talk.py"""
import json, os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *

def tl(size, pos):  # anchored to the parent's top-left corner
    return rt(size, pos, (0,1), pivot=(0,1))
def caption(name, rect, key, align='MiddleLeft', size=24):
    return label(name, rect, key, size=size, align=align, color=ACCENT)
def picture(name, rect, sprite=None, **kw):
    return node(name, [rect, img(sprite, preserveAspect=True, **kw)])

# --- TradeNPCDialog ----------------------------------------------------------------
def trade_cell():
    return {"name":"TradeItemCell","components":[rt((116,116)), img('Img/UI/Cell', raycast=True), {"type":"Button","colors":BTN_COLORS},
              {"type":"TradeItemCellRender","numTF":"Count","icon":"Picture","durableCover":"Durable","noShowCover":"Lock","button":"."}],
            "children":[
              picture('Picture', rt((96,96))),
              node('Durable', [rt((96,96)), img('Img/UI/DurableBar', imageType='Filled', fillMethod='Vertical', fillOrigin=1, fillAmount=0)]),
              node('Count', [rt((100,30), (-8,6), (1,0), pivot=(1,0)), txt('', 24, 'LowerRight', TEXT, overflow='Overflow')]),
              node('Lock', [rt((116,116)), img('Img/UI/TradeLock')]),
            ]}
write('UI/TradeItemCell', trade_cell())

COL_W, COL_Y, LIST_H = 284, -268, 376
def column(i, name, caption_node, extra=()):
    x = 22 + i * (COL_W + 12)
    return [caption_node(x), scroll(name, tl((COL_W, LIST_H), (x, COL_Y - 40)), grid((116,116),(12,12),2,(18,18,10,10)))] + [e(x) for e in extra]
cols = []
cols += column(0, 'NpcBagList', lambda x: label('BagName', tl((COL_W,36), (x, COL_Y)), size=24, align='MiddleLeft', color=ACCENT, overflow='Overflow'))
cols += column(1, 'NpcTradeList', lambda x: caption('NpcGiveCaption', tl((COL_W,36), (x, COL_Y)), 'Dialog_TradeNPC_07'))
cols += column(2, 'PlayerTradeList', lambda x: caption('PlayerGiveCaption', tl((COL_W,36), (x, COL_Y)), 'Dialog_TradeNPC_03'))
cols += column(3, 'PlayerBagList', lambda x: caption('PlayerBagCaption', tl((150,36), (x, COL_Y)), 'Dialog_TradeNPC_02'),
               [lambda x: node('WeightIcon', [tl((34,34), (x+150, COL_Y-1)), img('Img/UI/Weight')]),
                lambda x: label('Weight', tl((96,36), (x+188, COL_Y)), size=24, align='MiddleRight', rich=True, overflow='Overflow')])
trade_kids = [title_bar('Dialog_TradeNPC_11'), close_btn((-14,-8)),
    node('NpcIconFrame', [tl((172,172), (22,-84)), img('Img/UI/Slot')], [picture('NpcIcon', rt((160,160)))]),
    node('Talk', [tl((700,120), (210,-84)), img('Img/UI/RowFrame', sliced=16)], [
        label('Text', fill((20,20,10,10)), size=26, align='MiddleLeft')]),
    label('Relationship', tl((700,40), (214,-212)), size=24, align='MiddleLeft', color=DIM),
    node('TradeBtn', [tl((280,96), (938,-96)), img('Img/UI/ButtonPlain', sliced=20, raycast=True), {"type":"Button","colors":BTN_COLORS}],
         [label('Label', fill((8,8,4,8)), 'Button_Trade', size=32)]),
] + cols
trade = panel_root('TradeNPCDialog', (1240,700), {"type":"TradeNPCDialog","isHaveCloseBtn":True,
        "CellRenderPrefab":"Prefab/UI/TradeItemCell",
        "npcBagListRoot":"NpcBagList/Viewport/Content","npcTradeListRoot":"NpcTradeList/Viewport/Content",
        "playerBagListRoot":"PlayerBagList/Viewport/Content","playerTradeListRoot":"PlayerTradeList/Viewport/Content",
        "bagNameTF":"BagName","relationshipTF":"Relationship","weightTF":"Weight","npcTalkTF":"Talk/Text",
        "npcIcon":"NpcIconFrame/NpcIcon","tradeBtn":"TradeBtn","tradeBg":"TradeBtn",
        "canTradeBg":"Img/UI/ButtonGood","canNotTradeBg":"Img/UI/ButtonPlain"}, trade_kids)
write('Dialog/TradeNPCDialog', trade)

# --- GameTalkDialog -------------------------------------------------------------------
talk = {"name":"GameTalkDialog","components":[fill(), {"type":"GameTalkDialog","isNotUseShowAnimation":True,
          "leftIcon":"Left/Picture","rightIcon":"Right/Picture","msgTF":"Panel/Msg","tapArea":"TapArea","grayColor":"#6E6E6E"}],
        "children":[
          node('TapArea', [fill(), img(None, color='#00000001', raycast=True), {"type":"Button","transition":"None"}]),
          node('Left', [rt((232,232), (90,232), (0,0), pivot=(0,0)), img('Img/UI/Slot')], [picture('Picture', rt((220,220)))]),
          node('Right', [rt((232,232), (-90,232), (1,0), pivot=(1,0)), img('Img/UI/Slot')], [picture('Picture', rt((220,220)))]),
          node('Panel', [rt((1180,210), (0,24), (.5,0), pivot=(.5,0)), img('Img/UI/Panel', sliced=24)], [
              label('Msg', fill((48,48,28,52)), size=32, align='UpperLeft', rich=True),
              label('Hint', rt((400,34), (-36,12), (1,0), pivot=(1,0)), 'Dialog_Talk_01', size=22, align='LowerRight', color=DIM)]),
        ]}
write('Dialog/GameTalkDialog', talk)

# --- ElevatorChoiceFloorDialog ---------------------------------------------------------
def floor_toggle(k):
    at = 'Floors/%d/' % k
    return node(str(k), [rt((104,84)), img('Img/UI/Slot', raycast=True),
                         {"type":"Toggle","group":"Floors","graphic":at+"Check","targetGraphic":'Floors/%d' % k,"colors":BTN_COLORS}],
                [node('Check', [rt((112,92)), img('Img/UI/SelectFrame', sliced=16)]),
                 label('Label', fill((4,4,4,4)), text=str(k), size=36)])
floors = node('Floors', [rt((600,196), (0,-20)), {"type":"ToggleGroup","allowSwitchOff":False},
                         {"type":"GridLayoutGroup","cellSize":[104,84],"spacing":[14,18],"constraint":"FixedColumnCount","constraintCount":5,
                          "padding":[0,0,0,0],"childAlignment":"MiddleCenter"}],
              [floor_toggle(k) for k in range(1, 11)])
lift = panel_root('ElevatorChoiceFloorDialog', (680,500), {"type":"ElevatorChoiceFloorDialog","isHaveCloseBtn":True,
        "nowFloorTF":"NowFloor","toggleGroup":"Floors","okBtn":"OkBtn"},
    [title_bar('Dialog_ChoiceFloor_01'), close_btn((-14,-8)),
     label('NowFloor', tl((620,44), (30,-86)), size=28, align='MiddleLeft', color=TEXT),
     floors,
     button('OkBtn', rt((240,76), (0,22), (.5,0), pivot=(.5,0)), 'Button_Go', 'ButtonGood', 30)])
write('Dialog/ElevatorChoiceFloorDialog', lift)

# --- Mission dialogs ------------------------------------------------------------------
info = panel_root('MissionItemInfoDialog', (760,460), {"type":"MissionItemInfoDialog","isHaveCloseBtn":True,
        "icon":"IconFrame/Picture","titleTF":"TitleBar/Name","descTF":"DescFrame/Desc"},
    [node('TitleBar', title_bar()['components'], [label('Name', fill((28,80,0,6)), size=34, align='MiddleLeft')]),
     close_btn((-14,-8)),
     caption('Kind', tl((200,32), (32,-86)), 'Dialog_MissionItem_01'),
     node('IconFrame', [tl((160,160), (32,-124)), img('Img/UI/Slot')], [picture('Picture', rt((128,128)))]),
     node('DescFrame', [tl((518,226), (210,-86)), img('Img/UI/ListFrame', sliced=16)],
          [label('Desc', fill((22,22,14,14)), size=27, align='UpperLeft', rich=True)]),
     button('OkBtn', rt((240,76), (0,22), (.5,0), pivot=(.5,0)), 'Button_OK', 'ButtonGood', 30, extra=[{"type":"DialogCloseButton","dialog":"."}])])
write('Dialog/MissionItemInfoDialog', info)

mtrade = panel_root('MissionTradeDialog', (760,480), {"type":"MissionTradeDialog","isHaveCloseBtn":True,
        "bagItemIcon":"Wanted/Picture","missionItemIcon":"Reward/Picture","numTF":"Num","tradeBtn":"TradeBtn","checkItemInfoBtn":"Wanted"},
    [title_bar('Dialog_MissionTrade_01'), close_btn((-14,-8)),
     caption('WantedCaption', tl((240,32), (90,-92)), 'Dialog_MissionTrade_02', align='MiddleCenter'),
     caption('RewardCaption', tl((240,32), (430,-92)), 'Dialog_MissionTrade_03', align='MiddleCenter'),
     node('Wanted', [tl((150,150), (135,-132)), img('Img/UI/Slot', raycast=True), {"type":"Button","colors":BTN_COLORS}], [picture('Picture', rt((112,112)))]),
     node('Arrow', [tl((100,96), (330,-160)), img('Img/UI/TradeArrow')]),
     node('Reward', [tl((150,150), (475,-132)), img('Img/UI/Slot')], [picture('Picture', rt((112,112)))]),
     label('Num', tl((240,40), (90,-290)), size=30, align='MiddleCenter', rich=True, overflow='Overflow'),
     node('TradeBtn', [rt((260,76), (0,22), (.5,0), pivot=(.5,0)), img('Img/UI/ButtonGood', sliced=20, raycast=True), {"type":"Button","colors":BTN_COLORS}],
          [label('Label', fill((8,8,4,8)), 'Button_Trade', size=30)])])
write('Dialog/MissionTradeDialog', mtrade)

hcell = {"name":"MissionHistoryCell","components":[rt((0,112)), img('Img/UI/RowFrame', sliced=16, raycast=True), {"type":"Button","colors":BTN_COLORS},
           {"type":"MissionHistoryCellRender","icon":"IconFrame/Picture","timeTF":"Time","summaryTF":"Summary","button":"."}],
         "children":[
           node('IconFrame', [rt((96,96), (10,0), (0,.5), pivot=(0,.5)), img('Img/UI/Slot')], [picture('Picture', rt((84,84)))]),
           label('Time', {"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0,1],"sizeDelta":[-140,34],"anchoredPosition":[124,-8]}, size=22, align='MiddleLeft', color=ACCENT),
           label('Summary', {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"pivot":[0,.5],"sizeDelta":[-140,-50],"anchoredPosition":[124,-18]}, size=25, align='UpperLeft'),
         ]}
write('UI/MissionHistoryCell', hcell)
history = panel_root('MissionHistoryDialog', (940,640), {"type":"MissionHistoryDialog","isHaveCloseBtn":True,
        "PrefabCellRender":"Prefab/UI/MissionHistoryCell","listRoot":"List/Viewport/Content","TipText":"Tip"},
    [title_bar('Dialog_MissionHistory_01'), close_btn((-14,-8)),
     scroll('List', tl((880,530), (30,-88)), vlist(10, (10,10,10,10))),
     label('Tip', rt((700,80), (0,-30)), 'Dialog_MissionHistory_03', size=30, color=DIM)])
write('Dialog/MissionHistoryDialog', history)

# --- NPC follow node with its button bar (world units, 100 px each) ------------------------
def sprite(name, pos, path, order, extra=None):
    n = {"name":name,"position":list(pos),"components":[{"type":"SpriteRenderer","sprite":path,"sortingOrder":order}]}
    if extra: n["children"] = extra
    return n
follow = json.load(open(os.path.join(OUT, 'Actor', 'Common', 'FollowNode.prefab')))
follow["name"] = "NpcFollowNode"
follow["children"].append({"name":"NpcBar","position":[0,2.62],
    "components":[{"type":"NPCInteractiveBar","attackBtn":"NpcBar/Root/Attack","tradeBtn":"NpcBar/Root/Trade","talkBtn":"NpcBar/Root/Talk"}],
    "children":[{"name":"Root","children":[
        sprite('Bg', (0,0), 'Img/UI/NpcBar/Bg', 22),
        sprite('Attack', (-0.78,0), 'Img/UI/NpcBar/Attack', 23),
        sprite('Trade', (0,0), 'Img/UI/NpcBar/Trade', 23),
        sprite('Talk', (0.78,0), 'Img/UI/NpcBar/Talk', 23)]}]})
write('Actor/Npc/NpcFollowNode', follow)

# --- Action marks of a side-view scene ------------------------------------------------------
ACTION_MARK = {"name":"PlayerActionMark","components":[{"type":"PlayerActionMark","enemyMark":"PlayerActionMark/EnemyMark","itemMark":"PlayerActionMark/ItemMark"}],
               "children":[sprite('EnemyMark', (0,0), 'Img/FX/ActionMark/EnemyMark', 40),
                           {"name":"ItemMark","components":[{"type":"Animator","controller":"Anim/FX/ActionMark/ItemMark"}],
                            "children":[sprite('Arrow', (0,0), 'Img/FX/ActionMark/ItemMark', 40)]}]}
# The item mark drops in ("restar" replays it), then bobs.
ANIM = os.path.join(OUT, '..', 'Anim', 'FX', 'ActionMark')
os.makedirs(ANIM, exist_ok=True)
def keys(pairs): return [{"t":t, "v":v} for t, v in pairs]
clips = {
    'Appear': {"length":0.3, "curves":[{"path":"Arrow","property":"position","keys":keys([(0,[0,0.5]),(0.2,[0,-0.04]),(0.3,[0,0])])},
                                        {"path":"Arrow","property":"scale","keys":keys([(0,[0.4,0.4]),(0.2,[1.1,1.1]),(0.3,[1,1])])}]},
    'Bob': {"length":0.8, "loop":True, "curves":[{"path":"Arrow","property":"position","keys":keys([(0,[0,0]),(0.4,[0,0.12]),(0.8,[0,0])])}]},
}
for name, clip in clips.items():
    with open(os.path.join(ANIM, name + '.anim'), 'w') as f:
        json.dump(clip, f, indent=1); f.write('\n')
with open(os.path.join(ANIM, 'ItemMark.controller'), 'w') as f:
    json.dump({"parameters":[{"name":"restar","type":"trigger"}], "defaultState":"Appear",
               "states":[{"name":"Appear","clip":"Anim/FX/ActionMark/Appear","transitions":[{"to":"Bob","exitTime":1}]},
                         {"name":"Bob","clip":"Anim/FX/ActionMark/Bob"}],
               "anyStateTransitions":[{"to":"Appear","conditions":[{"parameter":"restar","mode":"if"}]}]}, f, indent=1); f.write('\n')
for scene in ('MainScene', 'StreetScene', 'TutorialScene'):
    path = os.path.join(OUT, 'Scene', scene + '.prefab')
    doc = json.load(open(path))
    doc["children"] = [k for k in doc["children"] if k.get("name") != "PlayerActionMark"] + [ACTION_MARK]
    with open(path, 'w') as f:
        json.dump(doc, f, indent=2, ensure_ascii=False); f.write('\n')
print('talk dialogs ok')
