"""Writes the shop, treasure-box, daily-reward, offer and sign-in dialog
templates, their pictures (SVG sources under Img/Shop) and the welcome
screen's shop button, currency bar and box count.

Run from anywhere: python3 tools/ui-art/shop.py
"""
import json, os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *

HERE = os.path.dirname(os.path.abspath(__file__))
IMG = os.path.join(HERE, '..', '..', 'content', 'Resources', 'Img')
GOOD = '#5FAE5A'

def tl(size, pos):  # anchored to the parent's top-left corner
    return rt(size, pos, (0,1), pivot=(0,1))
def br(size, pos):  # anchored to the parent's bottom-right corner
    return rt(size, pos, (1,0), pivot=(1,0))
def pic(name, rect, sprite, **kw):
    return node(name, [rect, img(sprite, preserveAspect=True, **kw)])
def hidden(n):
    n["active"] = False
    return n
def plain_text(name, rect, size=26, align='MiddleCenter', color=TEXT, key=None, text=''):
    return label(name, rect, key, text=text, size=size, align=align, color=color)
def price_btn(name, rect, icon, face='ButtonAccent'):
    # a buy button: currency icon and the price beside it
    return node(name, [rect, img('Img/UI/'+face, sliced=20, raycast=True), {"type":"Button","colors":BTN_COLORS}],
                [pic('Icon', rt((40,40), (-40,0)), icon),
                 label('Price', rt((92,44), (30,0)), size=28, align='MiddleLeft', overflow='Overflow')])

# --- Pictures -----------------------------------------------------------------------
INK = '#14161b'
def svg(rel, w, h, body):
    path = os.path.join(IMG, rel + '.svg')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')
S = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'

def box_body(open_lid):
    wood_d, wood, wood_l, metal = '#5b3a29', '#8a5a3c', '#b07d4f', '#e0a030'
    body = (f'<rect x="22" y="78" width="156" height="92" rx="8" fill="{wood}" {S}/>'
            f'<rect x="22" y="78" width="156" height="18" fill="{wood_d}"/>'
            f'<rect x="40" y="104" width="120" height="8" rx="3" fill="{wood_l}"/>'
            f'<rect x="40" y="138" width="120" height="8" rx="3" fill="{wood_l}"/>'
            f'<rect x="22" y="78" width="156" height="92" rx="8" fill="none" {S}/>'
            f'<rect x="34" y="78" width="14" height="92" fill="{metal}" {S}/>'
            f'<rect x="152" y="78" width="14" height="92" fill="{metal}" {S}/>')
    if open_lid:
        lid = (f'<path d="M26 74 L40 22 H160 L174 74 Z" fill="{wood_d}" {S}/>'
               f'<path d="M40 70 L50 34 H150 L160 70 Z" fill="#ffd27f"/>'
               f'<rect x="22" y="66" width="156" height="16" rx="4" fill="{wood}" {S}/>'
               f'<circle cx="70" cy="60" r="9" fill="#ffe9b0"/><circle cx="120" cy="52" r="7" fill="#5ac8e8" {S}/>'
               f'<circle cx="100" cy="62" r="11" fill="#e0a030" {S}/>')
        lock = f'<rect x="88" y="84" width="24" height="26" rx="4" fill="{metal}" {S}/>'
    else:
        lid = (f'<path d="M22 82 V56 Q22 30 100 30 Q178 30 178 56 V82 Z" fill="{wood}" {S}/>'
               f'<path d="M30 60 Q34 40 100 38 Q166 40 170 60" fill="none" stroke="{wood_l}" stroke-width="6" stroke-linecap="round"/>'
               f'<path d="M34 82 V50 Q36 36 48 33 V82 Z" fill="{metal}" {S}/>'
               f'<path d="M166 82 V50 Q164 36 152 33 V82 Z" fill="{metal}" {S}/>')
        lock = (f'<rect x="86" y="70" width="28" height="34" rx="5" fill="{metal}" {S}/>'
                f'<circle cx="100" cy="84" r="4" fill="{INK}"/><rect x="98" y="86" width="4" height="10" fill="{INK}"/>')
    return lid + body + lock
svg('Shop/TreasureBox', 200, 190, box_body(False))
svg('Shop/TreasureBoxOpen', 200, 190, box_body(True))
rays = ''.join(f'<path d="M200 200 L{200+200*__import__("math").cos(a/12*6.2832-0.13):.1f} {200+200*__import__("math").sin(a/12*6.2832-0.13):.1f} '
               f'L{200+200*__import__("math").cos(a/12*6.2832+0.13):.1f} {200+200*__import__("math").sin(a/12*6.2832+0.13):.1f} Z" fill="#ffd27f" opacity="0.35"/>'
               for a in range(12))
svg('Shop/BoxOpenRays', 400, 400, f'<circle cx="200" cy="200" r="120" fill="#ffe9b0" opacity="0.18"/>{rays}<circle cx="200" cy="200" r="60" fill="#ffe9b0" opacity="0.3"/>')
svg('Shop/Supply', 110, 110,
    f'<rect x="12" y="40" width="86" height="58" rx="6" fill="#3d4a3a" {S}/>'
    f'<path d="M12 52 H98" stroke="{INK}" stroke-width="3"/>'
    f'<rect x="30" y="18" width="50" height="26" rx="6" fill="#8b7d57" {S}/>'
    f'<rect x="46" y="56" width="18" height="30" fill="#e8e4da"/><rect x="40" y="62" width="30" height="18" fill="#e8e4da"/>'
    f'<rect x="46" y="62" width="18" height="18" fill="#c0392b"/>')
svg('Shop/Lock', 40, 44,
    f'<path d="M11 20 V14 Q11 5 20 5 Q29 5 29 14 V20" fill="none" stroke="{INK}" stroke-width="6"/>'
    f'<path d="M11 20 V14 Q11 5 20 5 Q29 5 29 14 V20" fill="none" stroke="#9aa0aa" stroke-width="3"/>'
    f'<rect x="5" y="19" width="30" height="22" rx="4" fill="#6b717d" {S}/><rect x="18" y="25" width="4" height="9" fill="{INK}"/>')
svg('Shop/Check', 48, 48,
    f'<circle cx="24" cy="24" r="20" fill="#5fae5a" {S}/><path d="M14 25 L21 32 L35 17" fill="none" stroke="#e8e4da" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
svg('Shop/RedDot', 40, 40, f'<circle cx="20" cy="20" r="17" fill="#d64541" {S}/>')
svg('Shop/Blueprint', 200, 140,
    f'<rect x="6" y="6" width="188" height="128" rx="6" fill="#2f4d6e" {S}/>'
    + ''.join(f'<path d="M{x} 12 V128" stroke="#4f79a6" stroke-width="1"/>' for x in range(26, 190, 20))
    + ''.join(f'<path d="M12 {y} H188" stroke="#4f79a6" stroke-width="1"/>' for y in range(26, 130, 20))
    + '<path d="M30 84 H150 L162 74 H176 V92 H120 L112 110 H94 L100 92 H30 Z" fill="none" stroke="#e8e4da" stroke-width="3" stroke-linejoin="round"/>')
svg('Shop/DiamondPile', 220, 160,
    ''.join(f'<g transform="translate({x} {y}) scale({s})"><path d="M0 16 L12 0 H36 L48 16 L24 52 Z" fill="#5ac8e8" {S}/>'
            f'<path d="M0 16 H48 M12 0 L20 16 L24 52 L28 16 L36 0" fill="none" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M14 4 L20 14 L6 14 Z" fill="#d8f4ff"/></g>'
            for x, y, s in ((20,80,1.2),(80,70,1.5),(150,84,1.1),(60,30,1.0),(120,24,1.2))))
svg('UI/IconChip', 64, 64,
    f'<path d="M32 6 L54 19 V45 L32 58 L10 45 V19 Z" fill="#7a2e2e" {S}/>'
    f'<path d="M32 16 L45 24 V40 L32 48 L19 40 V24 Z" fill="#c0392b"/><path d="M32 16 L45 24 L32 32 L19 24 Z" fill="#e8e4da" opacity="0.5"/>')
def promo(rel, gun):
    svg(rel, 260, 200,
        f'<circle cx="130" cy="100" r="92" fill="#343a48"/><circle cx="130" cy="100" r="70" fill="#e0a030" opacity="0.25"/>'
        f'<rect x="60" y="104" width="140" height="72" rx="8" fill="#3d4a3a" {S}/><rect x="92" y="84" width="76" height="26" rx="6" fill="#8b7d57" {S}/>'
        f'<rect x="120" y="120" width="20" height="40" fill="#e8e4da"/><rect x="110" y="130" width="40" height="20" fill="#e8e4da"/>' + gun)
promo('Shop/PromoteDay2', f'<rect x="30" y="40" width="60" height="70" rx="8" fill="#7a2e2e" {S}/><rect x="40" y="54" width="40" height="10" fill="#e8e4da"/>'
                         f'<rect x="176" y="46" width="44" height="64" rx="6" fill="#6b717d" {S}/><rect x="186" y="36" width="24" height="12" fill="#9aa0aa" {S}/>')
promo('Shop/PromoteDay3', f'<path d="M20 70 H190 V84 H120 L108 108 H88 L98 84 H20 Z" fill="#4a4f5a" {S}/><rect x="150" y="60" width="60" height="12" rx="3" fill="#5b3a29" {S}/>')

# --- ShopDialog -----------------------------------------------------------------------
ITEMS = json.load(open(os.path.join(HERE, '..', '..', 'content', 'bundles', 'gameconfigs', 'ItemConfig.json')))
ROWS = {r['ID']: r for r in ITEMS['shopList']}
SUPPLY_ROWS = [r['ID'] for r in ITEMS['shopList'] if r['gainItemList']]
BLUEPRINT_ROWS = [r['ID'] for r in ITEMS['shopList'] if r['unlockType'] == 2]
CELL = (536, 150)
PANEL = (1140, 448)
def supply_cell(at, row_id):
    a = at + row_id + '/'
    comp = {"type":"ShopBuJiCellRender","metaID":row_id,"descTF":a+"Desc","buyPriceTF":a+"BuyBtn/Price",
            "numTF":a+"Num","buyBtn":a+"BuyBtn"}
    icon = 'Img/UI/IconDiamond' if ROWS[row_id]['buyType'] == 2 else 'Img/UI/IconCoin'
    return node(row_id, [rt(CELL), img('Img/UI/RowFrame', sliced=16), comp],
                [node('IconBg', [tl((120,120), (14,-15)), img('Img/UI/Slot')],
                      [pic('Crate', rt((56,56), (-4,4), (1,0), pivot=(1,0)), 'Img/Shop/Supply'),
                       pic('Picture', rt((84,84), (-6,6)), 'Img/Item/' + ROWS[row_id]['gainItemList'][0]['metaID'])]),
                 label('Desc', tl((236,126), (146,-12)), size=22, align='UpperLeft'),
                 label('NumCaption', tl((150,30), (386,-14)), 'Dialog_Shop_04', size=20, align='MiddleRight', color=DIM),
                 label('Num', tl((150,34), (386,-44)), size=26, align='MiddleRight', color=ACCENT),
                 price_btn('BuyBtn', br((150,60), (-14,14)), icon)])

def blueprint_cell(at, row_id):
    a = at + row_id + '/'
    row = ROWS[row_id]
    comp = {"type":"ShopTuZhiCellRender","metaID":row_id,"lockIcon":a+"IconBg/Lock","unlockIcon":a+"Unlocked",
            "nameTF":a+"Name","descTF":a+"Desc","diamonNumPriceTF":a+"DiamondBuyBtn/Price","coinsNumPriceTF":a+"CoinsBuyBtn/Price",
            "diamondBuyBtn":a+"DiamondBuyBtn","coinsBuyBtn":a+"CoinsBuyBtn"}
    return node(row_id, [rt(CELL), img('Img/UI/RowFrame', sliced=16), comp],
                [node('IconBg', [tl((120,120), (14,-15)), img('Img/Shop/Blueprint', preserveAspect=True)],
                      [pic('Picture', rt((92,92)), 'Img/Item/' + row['unlockMetaID']),
                       pic('Lock', rt((36,40), (-4,4), (1,0), pivot=(1,0)), 'Img/Shop/Lock')]),
                 label('Name', tl((380,36), (146,-12)), size=24, align='MiddleLeft', color=ACCENT, overflow='Overflow'),
                 label('Desc', tl((230,92), (146,-50)), size=19, align='UpperLeft'),
                 node('Unlocked', [br((150,60), (-14,14))], [pic('Check', rt((44,44), (-46,0)), 'Img/Shop/Check'),
                      label('Label', rt((96,44), (26,0)), 'Dialog_Shop_09', size=24, align='MiddleLeft', color=GOOD, overflow='Overflow')]),
                 price_btn('DiamondBuyBtn', br((150,60), (-14,14)), 'Img/UI/IconDiamond'),
                 price_btn('CoinsBuyBtn', br((150,60), (-14,14)), 'Img/UI/IconCoin')])

def panel_with(name, cell_fn, ids):
    at = name + '/List/Viewport/Content/'
    lst = scroll('List', fill(), grid(CELL, (16,12), 2, (12,12,10,10)), at=name+'/')
    lst['children'][0]['children'][0]['children'] = [cell_fn(at, i) for i in ids]
    return node(name, [tl(PANEL, (30,-170))], [lst])

def tab(name, key):
    return node(name, [rt((210,60)), img('Img/UI/ButtonPlain', sliced=20, raycast=True),
                       {"type":"Toggle","isOn":False,"graphic":"Tabs/"+name+"/On","group":"Tabs"}],
                [node('On', [fill(), img('Img/UI/ButtonAccent', sliced=20)]),
                 label('Label', fill((8,8,4,8)), key, size=28)])

def coins_bar(name, rect, at):
    return node(name, [rect, {"type":"OutGameCoinsBar","diamonIcon":at+"DiamondIcon",
                              "coinsNumTF":at+"Coins","diamdonNumTF":at+"Diamonds"}],
                [node('Bg', [fill(), img('Img/UI/InsetPanel', sliced=16)]),
                 pic('CoinIcon', tl((40,40), (12,-6)), 'Img/UI/IconCoin'),
                 label('Coins', tl((130,40), (58,-6)), size=26, align='MiddleLeft', overflow='Overflow'),
                 pic('DiamondIcon', tl((40,40), (196,-6)), 'Img/UI/IconDiamond'),
                 label('Diamonds', tl((110,40), (242,-6)), size=26, align='MiddleLeft', overflow='Overflow')])

zuanshi = node('PanelZuanShi', [tl(PANEL, (30,-170)), img('Img/UI/ListFrame', sliced=16)], [
    pic('Diamonds', tl((280,200), (40,-40)), 'Img/Shop/DiamondPile'),
    label('HintAndroid', tl((700,120), (380,-40)), 'Dialog_Shop_05', size=28, align='UpperLeft'),
    hidden(label('HintIOS', tl((700,120), (380,-40)), 'Dialog_Shop_06', size=28, align='UpperLeft')),
    node('VideoReward', [tl((700,90), (380,-190)), {"type":"ShopVideoRewardBtn","normalIcon":"PanelZuanShi/VideoReward/Later",
                                                      "videoBtn":"PanelZuanShi/VideoReward/VideoBtn"}], [
        node('VideoBtn', [tl((420,84), (0,0)), img('Img/UI/ButtonGood', sliced=20, raycast=True), {"type":"Button","colors":BTN_COLORS}],
             [pic('Icon', rt((52,52), (-170,0)), 'Img/UI/IconVideo'),
              label('Label', rt((320,70), (30,0)), 'Dialog_Shop_07', size=28)]),
        node('Later', [tl((700,84), (0,0))], [pic('Icon', tl((52,52), (0,-16)), 'Img/UI/IconCoin'),
              label('Label', tl((620,84), (66,0)), 'Dialog_Shop_08', size=26, align='MiddleLeft', color=DIM)])]),
    hidden(button('OtherGame', tl((300,70), (380,-310)), 'Dialog_Shop_10', 'ButtonPlain', 28)),
])
shop = panel_root('ShopDialog', (1200,650), {"type":"ShopDialog","isHaveCloseBtn":True,
        "panelBuJi":"PanelBuJi","panelTuZhi":"PanelTuZhi","panelZuanShi":"PanelZuanShi","toggleGroup":"Tabs",
        "toggleBuJi":"Tabs/buji","toggleZuanShi":"Tabs/zuanshi","hitTFAndroid":"PanelZuanShi/HintAndroid",
        "hitTFIOS":"PanelZuanShi/HintIOS","otherGameRoot":"PanelZuanShi/OtherGame","otherGameBtn":"PanelZuanShi/OtherGame"},
    [title_bar('Dialog_Shop_01'), close_btn((-14,-8)),
     coins_bar('CoinsBar', tl((370,52), (740,-10)), 'CoinsBar/'),
     node('Tabs', [tl((900,60), (30,-92)), {"type":"ToggleGroup"}, {"type":"QFToggleGroup","defaultSelectToggle":"Tabs/tuzhi"},
                   {"type":"HorizontalLayoutGroup","spacing":16,"childControlWidth":False,"childControlHeight":False,"childAlignment":"MiddleLeft"}],
          [tab('buji', 'Dialog_Shop_Tab_BuJi'), tab('tuzhi', 'Dialog_Shop_Tab_TuZhi'), tab('zuanshi', 'Dialog_Shop_Tab_ZuanShi')]),
     panel_with('PanelBuJi', supply_cell, SUPPLY_ROWS),
     panel_with('PanelTuZhi', blueprint_cell, BLUEPRINT_ROWS),
     zuanshi])
write('Dialog/ShopDialog', shop)

# --- Treasure boxes ---------------------------------------------------------------------
write('Dialog/TreasureBoxListDialog', panel_root('TreasureBoxListDialog', (760,540),
    {"type":"TreasureBoxListDialog","isHaveCloseBtn":True,"noBoxTF":"NoBox","boxIconRoot":"Box","boxNumTF":"Box/Num","openBtn":"OpenBtn"},
    [title_bar('Dialog_ChestList_01'), close_btn((-14,-8)),
     node('Box', [rt((300,260), (0,30))], [pic('Rays', rt((300,300)), 'Img/Shop/BoxOpenRays', color='#FFFFFF80'),
                                          pic('Picture', rt((220,210)), 'Img/Shop/TreasureBox'),
                                          label('Num', rt((140,48), (0,-10), (1,0), pivot=(1,0)), size=40, align='MiddleRight', color=ACCENT, overflow='Overflow')]),
     hidden(label('NoBox', rt((620,120), (0,30)), 'Dialog_ChestList_02', size=30, color=DIM)),
     button('OpenBtn', rt((260,76), (0,26), (.5,0), pivot=(.5,0)), 'Dialog_ChestList_03', 'ButtonAccent', 32)]))

icon_cell = node('TreasureBoxIcon', [rt((132,160)), img('Img/UI/Slot', raycast=True), {"type":"Button","colors":BTN_COLORS},
                                     {"type":"TreasureBoxIcon","icon":"Picture","numTF":"Num"}],
                 [node('Picture', [rt((96,96), (0,14)), img(None, preserveAspect=True)]),
                  label('Num', rt((124,34), (0,6), (.5,0), pivot=(.5,0)), size=26, color=ACCENT, overflow='Overflow')])
write('UI/TreasureBoxIcon', icon_cell)
write('Dialog/TreasureBoxInfoDialog', panel_root('TreasureBoxInfoDialog', (980,560),
    {"type":"TreasureBoxInfoDialog","isHaveCloseBtn":True,"isNotCachePrefab":True,"iconTemplate":"Prefab/UI/TreasureBoxIcon",
     "iconRootTrans":"Icons","turnChipTF":"TurnChip"},
    [title_bar('Dialog_OpenChest_01'), close_btn((-14,-8)),
     pic('Rays', rt((420,420), (0,40)), 'Img/Shop/BoxOpenRays', color='#FFFFFF70'),
     pic('OpenBox', rt((200,190), (0,120)), 'Img/Shop/TreasureBoxOpen'),
     node('Icons', [rt((900,170), (0,-60)), {"type":"HorizontalLayoutGroup","spacing":16,"childControlWidth":False,
                                            "childControlHeight":False,"childAlignment":"MiddleCenter"}]),
     label('TurnChip', rt((880,40), (0,116), (.5,0), pivot=(.5,0)), size=26, color=ACCENT),
     button('OkBtn', rt((240,76), (0,24), (.5,0), pivot=(.5,0)), 'Button_OK', 'ButtonGood', 30, extra=[{"type":"DialogCloseButton","dialog":"."}])]))

# --- Daily reward ---------------------------------------------------------------------------
def day(i):
    return node('DayCheck_%d' % i, [tl((126,150), (i*142,0)), img('Img/UI/RowFrame', sliced=16)],
                [label('Day', rt((120,36), (0,-8), (.5,1), pivot=(.5,1)), 'DailyReward_Day_%d' % (i+1), size=24, color=DIM),
                 pic('Box', rt((76,72), (0,-10)), 'Img/Shop/TreasureBox'),
                 pic('CheckIcon', rt((56,56), (-6,6), (1,0), pivot=(1,0)), 'Img/Shop/Check')])
hidden_btn = lambda name, pos, key: hidden(node(name, [rt((260,70), pos, (.5,0), pivot=(.5,0)), img('Img/UI/ButtonPlain', sliced=20, raycast=True),
                                                       {"type":"Button","colors":BTN_COLORS}], [label('TxtTF', fill((8,8,4,8)), size=24)]))
write('Dialog/DailyRewardDialog', panel_root('DailyRewardDialog', (1000,560), {"type":"DailyRewardDialog","isHaveCloseBtn":True},
    [node('Deco_0', title_bar()['components'], [label('TitleTF', fill((28,80,0,6)), size=34, align='MiddleLeft')]),
     node('CloseBtn', [rt((56,56), (-14,-8), (1,1), pivot=(1,1)), img('Img/UI/Close', raycast=True), {"type":"Button","colors":BTN_COLORS}]),
     node('DayCheckGroup', [tl((840,150), (80,-100))], [day(i) for i in range(6)]),
     node('GunGift', [tl((840,250), (80,-272))], [
         node('Bg', [fill(), img('Img/UI/ListFrame', sliced=16)], [
             pic('Paper', tl((220,154), (24,-24)), 'Img/Shop/Blueprint'),
             pic('Gun', tl((120,120), (74,-40)), 'Img/Item/Item4015'),
             label('DescTF_1', tl((540,50), (270,-34)), size=32, align='MiddleLeft', color=ACCENT),
             label('DescTF_2', tl((540,80), (270,-88)), size=26, align='UpperLeft')]),
         node('RewardBtn', [br((220,70), (-24,20)), img('Img/UI/ButtonAccent', sliced=20, raycast=True), {"type":"Button","colors":BTN_COLORS}],
              [label('Text', fill((8,8,4,8)), size=30)])]),
     hidden_btn('VideoRewardBtn', (-150,24), None), hidden_btn('ShareRewardBtn', (150,24), None)]))

# --- Offer and other-game dialogs ---------------------------------------------------------------
write('Dialog/PromoteShopDialog', panel_root('PromoteShopDialog', (860,520),
    {"type":"PromoteShopDialog","isHaveCloseBtn":True,"dayTwoSp":"Img/Shop/PromoteDay2","dayThreeSp":"Img/Shop/PromoteDay3",
     "icon":"Icon","titleTF":"TitleBar/Title","sellInfoTF":"Info/Sell","descTF":"Desc","goBtn":"GoBtn"},
    [node('TitleBar', title_bar()['components'], [label('Title', fill((28,80,0,6)), size=34, align='MiddleLeft')]),
     close_btn((-14,-8)),
     node('Icon', [tl((260,200), (40,-100)), img(None, preserveAspect=True)]),
     label('Desc', tl((500,70), (320,-96)), size=27, align='UpperLeft', color=ACCENT),
     node('Info', [tl((500,200), (320,-176)), img('Img/UI/ListFrame', sliced=16)], [label('Sell', fill((20,20,14,14)), size=26, align='UpperLeft')]),
     button('GoBtn', rt((260,76), (0,24), (.5,0), pivot=(.5,0)), 'Button_Go', 'ButtonAccent', 32)]))

def message_dialog(name, comp, title, body_key, body_name, buttons, size=(720,420)):
    kids = [title_bar(title)]
    if comp.get('isHaveCloseBtn'):
        kids.append(close_btn((-14,-8)))
    kids.append(node('BodyFrame', [rt((size[0]-64, size[1]-72-28-110), (0,-(72+14)), (.5,1), pivot=(.5,1)), img('Img/UI/ListFrame', sliced=16)],
                     [label(body_name, fill((24,24,16,16)), body_key, size=27, align='MiddleCenter')]))
    kids += buttons
    return panel_root(name, size, comp, kids)
bottom = lambda x=0: rt((240,76), (x,22), (.5,0), pivot=(.5,0))
write('Dialog/OtherGameDialog', message_dialog('OtherGameDialog', {"type":"OtherGameDialog","isHaveCloseBtn":True,"goBtn":"GoBtn"},
    'Dialog_OtherGame_01', 'Dialog_OtherGame_02', 'Body', [button('GoBtn', bottom(), 'Button_Go', 'ButtonAccent', 30)]))
write('Dialog/AskVoteDialog', message_dialog('AskVoteDialog', {"type":"AskVoteDialog","isHaveCloseBtn":True,"goVoteBtn":"GoVoteBtn"},
    'Dialog_AskVote_01', 'Dialog_AskVote_02', 'Body', [button('GoVoteBtn', bottom(), 'Dialog_AskVote_03', 'ButtonAccent', 30)]))

# --- Sign-in and server notice -------------------------------------------------------------------
# No back-key close: a notice without its close button must stay up.
write('Dialog/ServerInfoDialog', message_dialog('ServerInfoDialog',
    {"type":"ServerInfoDialog","msgTF":"BodyFrame/Msg","closeBtn":"Buttons/CloseBtn","downloadBtn":"Buttons/DownloadBtn"},
    'Dialog_ServerInfo_01', None, 'Msg',
    [node('Buttons', [rt((696,84), (0,22), (.5,0), pivot=(.5,0)),
                      {"type":"HorizontalLayoutGroup","spacing":40,"childControlWidth":False,"childControlHeight":False,"childAlignment":"MiddleCenter"}],
          [button('DownloadBtn', rt((240,76)), 'Dialog_ServerInfo_02', 'ButtonAccent', 30),
           button('CloseBtn', rt((240,76)), 'Button_OK', 'ButtonGood', 30, extra=[{"type":"DialogCloseButton","dialog":"."}])])], (760,460)))
write('Dialog/DuringLoginDialog', panel_root('DuringLoginDialog', (680,380), {"type":"DuringLoginDialog","msgTF":"Msg","loginBtn":"LoginBtn"},
    [pic('Spinner', rt((72,72), (0,-40), (.5,1), pivot=(.5,1)), 'Img/UI/Spinner'),
     label('Msg', rt((600,110), (0,10)), size=28),
     button('LoginBtn', bottom(), 'Button_Retry', 'ButtonGood', 30)]))
write('Dialog/GameCenterLoginDialog', message_dialog('GameCenterLoginDialog',
    {"type":"GameCenterLoginDialog","msgTF":"BodyFrame/Msg","btnTF":"OkBtn/Label","okBtn":"OkBtn"},
    'Dialog_GameCenterLogin_01', None, 'Msg', [button('OkBtn', bottom(), None, 'ButtonGood', 30)], (680,400)))

# --- Welcome screen: shop button, currency bar and box count ---------------------------------------
WELCOME = os.path.join(HERE, '..', '..', 'content', 'Resources', 'Prefab', 'Scene', 'WelcomeScene.prefab')
welcome = json.load(open(WELCOME))
kids = [c for c in welcome['children'] if c['name'] not in ('CoinsBar', 'ShopBtn')]
kids.append(coins_bar('CoinsBar', rt((370,52), (-24,-44), (1,1), pivot=(1,1)), 'CoinsBar/'))
kids.append(node('ShopBtn', [rt((128,112), (-24,-108), (1,1), pivot=(1,1)), img('Img/Welcome/BarButton'), {"type":"Button","colors":{"pressed":"#A0A0A0"}},
                             {"type":"InGameShopBtn","isInGame":False,"freeDiamondGo":"ShopBtn/Free"}],
                 [pic('Icon', rt((64,64), (0,-10), (.5,1), pivot=(.5,1)), 'Img/Shop/Supply'),
                  label('Label', rt((-8,30), (0,6), (0,0), (1,0), (.5,0)), 'Welcome_Shop', size=19),
                  hidden(node('Free', [rt((40,40), (6,6), (1,1), pivot=(1,1))], [pic('Video', fill(), 'Img/UI/IconVideo')]))]))
welcome['children'] = kids
for extra in ('CoinsBar', 'ShopBtn'):
    hidden(next(c for c in kids if c['name'] == extra))  # shown with the rest once the start-up is done
helper = next(c for c in welcome['components'] if c['type'] == 'WelcomeSceneStartHelper')
helper['showLaterObjects'] = [o for o in helper['showLaterObjects'] if o not in ('CoinsBar', 'ShopBtn')] + ['CoinsBar', 'ShopBtn']
bar = next(c for c in kids if c['name'] == 'BottomBar')
box_btn = next(c for c in bar['children'] if c['name'] == 'TreasureBoxBtn')
box_btn['components'] = [c for c in box_btn['components'] if c['type'] != 'TreasureBoxRedDot']
box_btn['components'].append({"type":"TreasureBoxRedDot","redDotRoot":"BottomBar/TreasureBoxBtn/RedDot","numTF":"BottomBar/TreasureBoxBtn/RedDot/Num"})
box_btn['children'] = [c for c in box_btn['children'] if c['name'] != 'RedDot']
box_btn['children'].append(hidden(node('RedDot', [rt((40,40), (4,4), (1,1), pivot=(1,1)), img('Img/Shop/RedDot')],
                                       [label('Num', fill(), size=20, overflow='Overflow')])))
with open(WELCOME, 'w') as f:
    json.dump(welcome, f, indent=1, ensure_ascii=False); f.write('\n')
print('shop dialogs ok')
