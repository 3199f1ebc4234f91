import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *

# The in-scene HUD of building and street scenes, laid out on the 1280x720
# canvas; every piece hangs from a corner or the top middle, so a 4:3 window
# (960 units wide) keeps them apart.
H = 'Img/UI/Hud/'

def at(size, pos, corner, pivot=None):
    return rt(size, pos, corner, pivot=pivot or corner)
def pic(name, rect, sprite, **kw):
    return node(name, [rect, img(H + sprite, **kw)])
def tf(name, rect, size=20, align='MiddleCenter', color=TEXT, key=None):
    comps = [rect, txt('', size, align, color), {"type":"QFTextField"} if key is None else i18n(key)]
    return node(name, comps)
def clickable(name, rect, sprite, comps, children):
    return node(name, [rect, img(H + sprite, raycast=True), {"type":"Button","colors":BTN_COLORS}] + comps, children)

# --- status: three stat bars ----------------------------------------------------
def stat_bar(name, y, icon, fill_sprite, kind):
    base = 'Status/' + name + '/'
    return node(name, [at((284,34), (10,y), (0,1)),
                       {"type":"PlayerPropertyProgressBar","propertyType":kind,
                        "progress":base+'Track/Fill',"valueTF":base+'Track/Value'}], [
        pic('Icon', at((34,34), (0,0), (0,.5), (0,.5)), icon),
        node('Track', [at((240,26), (42,0), (0,.5), (0,.5)), img(H+'BarTrack', sliced=10)], [
            node('Fill', [fill((4,4,4,4)), img(H+fill_sprite, imageType='Filled', fillMethod='Horizontal', fillOrigin=0, fillAmount=1)]),
            tf('Value', fill((0,0,0,0)), 18)])])

status = node('Status', [at((304,128), (14,-12), (0,1)), img(H+'HudPanel', sliced=16)], [
    stat_bar('BloodBar', -8, 'IconBlood', 'BarFillBlood', 0),
    stat_bar('HungryBar', -47, 'IconHunger', 'BarFillHunger', 1),
    stat_bar('EnergyBar', -86, 'IconEnergy', 'BarFillEnergy', 2)])

# --- buff row -------------------------------------------------------------------
buffs = node('BuffBar', [at((420,66), (14,-146), (0,1)),
                         {"type":"HorizontalLayoutGroup","spacing":6,"childControlWidth":False,"childControlHeight":False,
                          "childAlignment":"MiddleLeft","padding":[0,0,0,0]},
                         {"type":"BuffIconBar","BuffIconPrefab":"Prefab/UI/HudBuffIcon"}])

buff_icon = {"name":"HudBuffIcon","components":[rt((64,64)), img(H+'BuffFrame', raycast=True), {"type":"Button","colors":BTN_COLORS},
                                               {"type":"BuffIconCp","icon":"Icon","cdCover":"Cover","remainTimeTF":"Time"}],
             "children":[node('Icon', [rt((64,64)), img(None)]),
                         node('Cover', [rt((60,60)), img(H+'CoolDownCover', imageType='Filled', fillMethod='Radial360', fillOrigin=2, fillAmount=0)]),
                         node('Time', [at((68,20), (0,-2), (.5,0)), txt('', 15, 'MiddleCenter', ACCENT)])]}

# --- clock ----------------------------------------------------------------------
clock = node('Clock', [at((300,92), (0,-12), (.5,1)), img(H+'HudPanel', sliced=16),
                       {"type":"SceneUITimeComponent","dayTF":"Clock/Day","timeTF":"Clock/Time","sunImg":"Clock/Sky/Sun"}], [
    pic('DayIcon', at((30,30), (14,-10), (0,1)), 'IconDay'),
    label('DayCaption', at((54,30), (48,-10), (0,1)), 'HUD_Day', size=20, align='MiddleLeft', color=DIM),
    tf('Day', at((60,30), (104,-10), (0,1)), 24, 'MiddleLeft', ACCENT),
    tf('Time', at((110,34), (-14,-8), (1,1)), 30, 'MiddleRight', TEXT),
    node('Sky', [at((292,30), (0,10), (.5,0)), img(H+'SkyTrack')], [
        pic('Sun', rt((34,34), (0,0)), 'SunMarker')])])

# --- top-right buttons ------------------------------------------------------------
def corner_btn(name, x, icon, comp, size=84):
    return clickable(name, at((size,size), (x,-12), (1,1)), 'SlotRound', [comp], [pic('Icon', rt((60,60)), icon)])

radio_tips = node('InterphoneTips', [at((320,84), (-200,-104), (1,1)), {"type":"InterphoneTips"}], [
    node('Bubble', [fill(), img(H+'RadioBubble', sliced=20)]),
    node('TextTF', [fill((16,26,8,8)), txt('', 20, 'MiddleLeft', TEXT, rich=True)])])

promote = node('Promote', [at((84,84), (-14,-104), (1,1)), {"type":"SceneUIPromoteBarLogic","promoteBtn":"Promote/PromoteBtn","redDot":"Promote/PromoteBtn/RedDot"}], [
    clickable('PromoteBtn', fill(), 'SlotRound', [], [pic('Icon', rt((58,58)), 'IconPromote'),
                                                       pic('RedDot', at((22,22), (-4,-4), (1,1)), 'RedDot')])])

def scaled(n, k):
    n["scale"] = [k, k, 1]
    return n

# --- quick-use items (bottom left) and weapons (bottom right) --------------------
def item_btn(i):
    base = 'Items/Item%d/' % i
    return clickable('Item%d' % i, at((92,92), (i*102, 0), (0,0)), 'SlotRound',
                     [{"type":"UseableItemBtn","itemIndex":i,"icon":base+'Icon',"numTF":base+'Num',"cdCover":base+'CoolDown'}], [
        scaled(node('Icon', [rt((96,96)), img(None)]), 0.78),
        node('Num', [at((56,26), (-6,4), (1,0)), txt('', 20, 'LowerRight', TEXT), {"type":"QFTextField"}]),
        node('CoolDown', [rt((84,84)), img(H+'CoolDownCover', imageType='Filled', fillMethod='Radial360', fillOrigin=2, fillAmount=0)])])
items = node('Items', [at((400,92), (18,16), (0,0))], [item_btn(i) for i in range(4)])

def weapon_btn(i, fist=False):
    name = 'Fist' if fist else 'Weapon%d' % i
    base = 'Weapons/' + name + '/'
    x = -(3 * 110) if fist else -((2 - i) * 110)
    comp = {"type":"WeaponBtn","weaponIndex":-1 if fist else i,"isFist":fist,"selectFrame":base+'Select'}
    kids = []
    if fist:
        kids.append(pic('Icon', rt((72,72)), 'IconFist'))
    else:
        comp.update({"icon":base+'Icon',"durableCover":base+'Durable'})
        kids += [scaled(node('Icon', [rt((96,96)), img(None)]), 0.82),
                 node('Durable', [rt((88,88)), img(H+'CoolDownCover', imageType='Filled', fillMethod='Vertical', fillOrigin=1, fillAmount=0)])]
    kids.append(pic('Select', rt((112,112)), 'SlotSelect'))
    return clickable(name, at((100,100), (x, 0), (1,0)), 'SlotRound' if fist else 'SlotSquare', [comp], kids)
weapons = node('Weapons', [at((430,100), (-18,16), (1,0))], [weapon_btn(0, True)] + [weapon_btn(i) for i in range(3)])

# --- the player's tips bubble (kept over the player's head by its component) -----
tips = node('PlayerTips', [rt((340,86), (0,0), (0,0), pivot=(.5,0)), {"type":"ActorTipsBar","headOffset":[0,2.45,0]}], [
    node('Bubble', [fill(), img(H+'TipsBubble', sliced=22)]),
    node('MsgTF', [fill((18,18,8,20)), txt('', 20, 'MiddleCenter', '#20242C', rich=True)])])

hud = {"name":"SceneHud","components":[{"type":"Canvas","sortingOrder":-1}],
       "children":[node('Root', [fill()], [
           status, buffs, clock,
           corner_btn('SettingBtn', -14, 'IconSetting', {"type":"InGameSettingBtn"}),
           corner_btn('InterphoneBtn', -106, 'IconRadio', {"type":"InterphoneBtn"}),
           corner_btn('BagBtn', -198, 'IconBag', {"type":"BagBtn"}),
           radio_tips, promote, items, weapons,
           tips])]}  # over the clock and the status panel it can pass under

# Field paths are named from the template's root.
def reroot(n, prefix):
    for c in n.get("components", []):
        for k, v in list(c.items()):
            if isinstance(v, str) and k not in ("type", "sprite", "text", "color", "key", "BuffIconPrefab", "childAlignment",
                                                 "alignment", "imageType", "fillMethod") and '/' in v and not v.startswith(('Img/', 'Prefab/')):
                c[k] = prefix + v
    for ch in n.get("children", []):
        reroot(ch, prefix)
reroot(hud["children"][0], 'Root/')

write('UI/SceneHud', hud)
write('UI/HudBuffIcon', buff_icon)
print('ok')
