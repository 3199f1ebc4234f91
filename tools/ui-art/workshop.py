"""Writes the workshop, bed, repair and garden dialog templates, the recipe
cell and the sleep overlay node of the screen layer.

Run from the repository root: python3 tools/ui-art/workshop.py
"""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *
from item_cells import icon_node, item_icon_comp

GOOD = '#5FAE5A'
PANEL = (1220, 680)
LEVELS = {'Tool': 5, 'Food': 4, 'Bed': 4}
PICTURE = {'Tool': 'ToolWorkshop', 'Food': 'FoodWorkshop', 'Bed': 'BedWorkshop'}
TABS = {'Tool': [1, 2, 3, 4], 'Food': [5, 6]}

def tl(size, pos):  # anchored to the parent's top-left corner
    return rt(size, pos, (0,1), pivot=(0,1))
def caption(name, pos, width, key, size=24, align='MiddleLeft', color=ACCENT):
    return label(name, tl((width,32), pos), key, size=size, align=align, color=color)
def cost_icon(name, pos, at, size=80):
    # An item icon for one cost slot: picture with "have/need" below it.
    kids = [node('Plus', [rt((36,36)), img('Img/UI/Plus')]),
            node('Picture', [rt((size-12,size-12), (0,6)), img(None, preserveAspect=True)]),
            node('Count', [rt((size+24,28), (0,-4), (.5,0), pivot=(.5,1)), txt('', 22, 'MiddleCenter', TEXT, rich=True, overflow='Overflow'), {"type":"QFTextField"}])]
    return node(name, [tl((size,size), pos), img('Img/UI/Slot'), item_icon_comp(at + name + '/', click=True), {"type":"Button","colors":BTN_COLORS}], kids)
def cost_slots(at, x, y, count=4, size=80, step=100):
    return [cost_icon('Cost%d' % i, (x + i*step, y), at, size) for i in range(count)]
def stat_line(name, pos, width, key, value_name):
    # "Energy   -10": a caption and the value text next to it.
    return node(name, [tl((width,34), pos)], [
        label('Caption', tl((width//2+10,34), (0,0)), key, size=22, align='MiddleLeft', color=DIM, overflow='Overflow'),
        label(value_name, tl((width//2-10,34), (width//2+10,0)), size=24, align='MiddleRight', rich=True, overflow='Overflow')])

# --- Level-up column shared by the three workshop dialogs ----------------------------
def levelup_column(wtype):
    at = 'Left/LevelUp/'
    return node('Left', [tl((372,560), (24,-96))], [
        node('PictureFrame', [tl((372,196), (0,0)), img('Img/UI/InsetPanel', sliced=16)], [
            node('Picture', [rt((240,180)), img('Img/SafeHouse/%s_1' % PICTURE[wtype], preserveAspect=True)])]),
        label('Desc', tl((372,112), (0,-204)), size=21, align='UpperLeft', color=TEXT),
        label('MaxLevel', tl((372,60), (0,-360)), 'Dialog_WorkShop_04', size=26, color=GOOD),
        node('LevelUp', [tl((372,230), (0,-334))], [
            caption('CostCaption', (0,0), 372, 'Dialog_WorkShop_Cost'),
            *cost_slots(at, 0, -36, 4, 80, 97),
            stat_line('Time', (0,-150), 176, 'Dialog_WorkShop_Time', 'Value'),
            stat_line('Energy', (196,-150), 176, 'Common_Energy', 'Value'),
            button('LevelupBtn', tl((372,60), (0,-194)), 'Button_Levelup', 'ButtonAccent', 28)]),
    ])
def levelup_fields(wtype):
    n = LEVELS[wtype]
    return {"workshopType": wtype, "icon": "Left/PictureFrame/Picture",
            "displaySprites": ['Img/SafeHouse/%s_%d' % (PICTURE[wtype], i) for i in range(n + 1)],
            "workshopTitleTF": "TitleBar/Title", "workshopDestTF": "Left/Desc", "reachMaxLevelTF": "Left/MaxLevel",
            "canLevelupGroup": "Left/LevelUp", "workshopLevelupTimeCostTF": "Left/LevelUp/Time/Value",
            "workshopLevelupEnergyCostTF": "Left/LevelUp/Energy/Value",
            "levelupItemArray": ['Left/LevelUp/Cost%d' % i for i in range(4)], "levelupBtn": "Left/LevelUp/LevelupBtn"}

# --- Crafting workshops -----------------------------------------------------------------
def tab(sub, x, width):
    name = 'SubType_%d' % sub
    return node(name, [tl((width,60), (x,0)), img('Img/UI/ButtonPlain', sliced=20, raycast=True),
                       {"type":"Toggle","isOn":False,"graphic":"Right/Tabs/%s/On" % name,"group":"Right/Tabs"}], [
        node('On', [fill(), img('Img/UI/ButtonAccent', sliced=20)]),
        label('Label', fill((6,6,4,6)), 'Dialog_WorkShop_Tab_%d' % sub, size=24)])
def craft_dialog(asset, wtype, default_sub):
    subs = TABS[wtype]
    width = (776 - 10 * (len(subs) - 1)) // len(subs)
    tabs = node('Tabs', [tl((776,60), (0,0)), {"type":"ToggleGroup"},
                         {"type":"QFToggleGroup","defaultSelectToggle":"Right/Tabs/SubType_%d" % default_sub}],
                [tab(s, i * (width + 10), width) for i, s in enumerate(subs)])
    right = node('Right', [tl((776,560), (420,-96))], [
        tabs, scroll('RecipeList', tl((776,488), (0,-72)), vlist(10, (10,10,10,10)), at='Right/')])
    comp = dict({"type":"ToolWorkshopDialog","isHaveCloseBtn":True,
                 "CombineCellRenderPrefab":"Prefab/UI/WorkshopCombineCell","defaultEnterWorkshopSubTab":default_sub,
                 "tabbar":"Right/Tabs","combineListRoot":"Right/RecipeList/Viewport/Content"}, **levelup_fields(wtype))
    return panel_root(asset, PANEL, comp, [title_bar(), close_btn((-14,-8)), levelup_column(wtype), right])

# --- Recipe cell --------------------------------------------------------------------------
def recipe_cell():
    # The list stretches the cell to its content width (736); the button keeps to the right edge.
    normal = node('Normal', [fill((124,0,0,0))], [
        *cost_slots('Normal/', 0, -14, 4, 68, 80),
        stat_line('Time', (318,-16), 146, 'Dialog_WorkShop_Time', 'Value'),
        stat_line('Energy', (318,-58), 146, 'Common_Energy', 'Value'),
        node('MakeBtn', [rt((132,68), (-8,0), (1,.5), pivot=(1,.5)), img('Img/UI/ButtonGood', sliced=20, raycast=True), {"type":"Button","colors":BTN_COLORS}], [
            label('Label', fill((6,6,4,8)), 'Button_Make', size=26),
            node('Cover', [fill(), img(None, '#14161BB0', imageType='Filled', fillMethod='Horizontal', fillOrigin=0, fillAmount=0)])]),
    ])
    lock = node('BlueprintLock', [fill((124,0,0,0))], [
        node('Icon', [tl((56,56), (0,-30)), img('Img/UI/IconDiamond', preserveAspect=True)]),
        label('Text', tl((380,116), (70,0)), 'Dialog_WorkShop_Blueprint', size=26, align='MiddleLeft', color=ACCENT),
        button('GoShopBtn', rt((132,68), (-8,0), (1,.5), pivot=(1,.5)), 'Button_Go', 'ButtonAccent', 26)])
    comp = {"type":"WorkshopCombineItemCellRender","combineResultIcon":"Product","combineTimeTF":"Normal/Time/Value",
            "itemCostIconArray":['Normal/Cost%d' % i for i in range(4)],"energyCostTF":"Normal/Energy/Value",
            "madeBtn":"Normal/MakeBtn","cdCoverImg":"Normal/MakeBtn/Cover","normalGroup":"Normal",
            "lockedTF":"LevelLock","diamondLockGroup":"BlueprintLock","goShopBtn":"BlueprintLock/GoShopBtn"}
    return {"name":"WorkshopCombineCell","components":[rt((736,116)), img('Img/UI/RowFrame', sliced=16), comp],
            "children":[
                node('Product', [tl((104,104), (10,-6)), img('Img/UI/Cell', raycast=True), {"type":"Button","colors":BTN_COLORS},
                                 item_icon_comp('Product/', click=True)], icon_node()),
                normal,
                label('LevelLock', fill((124,16,0,0)), size=26, align='MiddleLeft', color=DIM),
                lock]}

# --- Bed ----------------------------------------------------------------------------------
def sleep_cell(i):
    name = 'Sleep%d' % i
    at = 'Right/' + name + '/'
    return node(name, [tl((776,150), (0,-i*162)), img('Img/UI/RowFrame', sliced=16),
                       # Paths from the dialog's root, like every field of the template.
                       {"type":"WorkshopSleepInfoCellRender","index":i,"msg1TF":at+"Normal/Msg1","msg2TF":at+"Normal/Msg2",
                        "hungryCostTF":at+"Normal/Hunger/Value","sleepBtn":at+"Normal/SleepBtn","levelLockTF":at+"LevelLock",
                        "normalGroup":at+"Normal"}], [
        node('Normal', [fill()], [
            node('Moon', [tl((72,72), (20,-38)), img('Img/Buff/Buff001', preserveAspect=True)]),
            label('Msg1', tl((380,40), (108,-18)), size=28, align='MiddleLeft', color=ACCENT),
            label('Msg2', tl((420,36), (108,-60)), size=23, align='MiddleLeft', color=TEXT),
            stat_line('Hunger', (108,-100), 240, 'Common_Hungry', 'Value'),
            node('SleepBtn', [tl((190,72), (566,-39)), img('Img/UI/ButtonGood', sliced=20, raycast=True), {"type":"Button","colors":BTN_COLORS}], [
                label('Label', fill((8,8,4,8)), 'Button_Sleep', size=28)])]),
        label('LevelLock', fill((30,30,0,0)), size=26, align='MiddleLeft', color=DIM)])
def bed_dialog():
    right = node('Right', [tl((776,560), (420,-96))], [sleep_cell(i) for i in range(3)] + [
        node('RestedCover', [fill((-6,-6,-6,-6)), img('Img/UI/InsetPanel', sliced=16, raycast=True)], [
            node('Moon', [rt((96,96), (0,70)), img('Img/Buff/Buff001', preserveAspect=True)]),
            label('Text', rt((640,120), (0,-40)), 'Dialog_WorkShop_Rested', size=30, color=TEXT)])])
    comp = dict({"type":"BedWorkshopDialog","isHaveCloseBtn":True,
                 "allSleepCellRender":["Right/Sleep0","Right/Sleep1","Right/Sleep2"],"canNotSleepCover":"Right/RestedCover"},
                **levelup_fields('Bed'))
    return panel_root('BedWorkShopDialog', PANEL, comp, [title_bar(), close_btn((-14,-8)), levelup_column('Bed'), right])

# --- Repair, plant and harvest ----------------------------------------------------------------
def price_block(cost_key, y):
    # Caption, four cost slots, time and energy: the price of a repair or a crop.
    return [caption('CostCaption', (40,y), 680, cost_key),
            *cost_slots('', 40, y-38, 4, 88, 110),
            stat_line('Time', (500,y-40), 220, 'Dialog_WorkShop_Time', 'TimeValue'),
            stat_line('Energy', (500,y-88), 220, 'Common_Energy', 'EnergyValue')]
def flat_fields(extra):
    # The stat lines put their value labels one level down.
    return dict({"timeCostTF":"Time/TimeValue","energyCostTF":"Energy/EnergyValue",
                 "levelupItemArray":['Cost%d' % i for i in range(4)]}, **extra)
def fix_dialog(asset, comp_type, extra):
    size = (760, 500)
    comp = dict({"type":comp_type,"isHaveCloseBtn":True,"titleTF":"TitleBar/Title","descTF":"Desc","fixBtn":"FixBtn"}, **flat_fields(extra))
    return panel_root(asset, size, comp, [title_bar(), close_btn((-14,-8)),
        label('Desc', tl((680,96), (40,-88)), size=24, align='UpperLeft', color=TEXT),
        *price_block('Dialog_WorkShop_FixCost', -196),
        button('FixBtn', rt((260,76), (0,24), (.5,0), pivot=(.5,0)), 'Button_Fix', 'ButtonGood', 30)])
def plant_dialog():
    size = (760, 520)
    comp = dict({"type":"GardenPlantDialog","isHaveCloseBtn":True,"plantButton":"PlantBtn","cropIcon":"Crop/Picture",
                 "cropNameTF":"CropName","noCropTF":"NoCrop"}, **flat_fields({}))
    kids = [title_bar('Dialog_Garden_Plant_01'), close_btn((-14,-8)),
            node('Crop', [tl((112,112), (40,-92)), img('Img/UI/Cell')], [node('Picture', [rt((96,96)), img(None, preserveAspect=True)])]),
            label('CropName', tl((520,56), (170,-100)), size=32, align='MiddleLeft', color=ACCENT),
            label('GrowHint', tl((520,40), (170,-156)), 'Dialog_Garden_Plant_02', size=23, align='MiddleLeft', color=DIM),
            *price_block('Dialog_Garden_Plant_04', -220),
            label('NoCrop', rt((600,60), (0,-10)), 'Dialog_Garden_Plant_03', size=28, color=DIM),
            button('PlantBtn', rt((260,76), (0,24), (.5,0), pivot=(.5,0)), 'Button_Plant', 'ButtonGood', 30)]
    for k in kids:
        if k['name'] == 'Time':
            k['children'][0]['components'][-1]['key'] = 'Dialog_Garden_Plant_05'
    return panel_root('GardenPlantDialog', size, comp, kids)
def harvest_dialog():
    size = (760, 520)
    comp = {"type":"GardenHarvestDialog","isHaveCloseBtn":True,"icon":"PlotFrame/Picture","speedUpGroup":"SpeedUp",
            "harvestGroup":"Harvest","remainTimeTF":"SpeedUp/Remain","fertilizerNumTF":"SpeedUp/Fertilizer/Count",
            "speedUpBtn":"SpeedUp/SpeedUpBtn","gainItemIcon":"Harvest/Gain/Picture","gainItemNumTF":"Harvest/Gain/Count",
            "harvestBtn":"Harvest/HarvestBtn"}
    speed = node('SpeedUp', [tl((400,380), (320,-96))], [
        label('Remain', tl((400,80), (0,0)), size=28, align='MiddleLeft', color=ACCENT),
        node('Fertilizer', [tl((400,104), (0,-100))], [
            node('Slot', [tl((96,96), (0,-4)), img('Img/UI/Slot')], [node('Picture', [rt((84,84)), img('Img/Item/Item1023', preserveAspect=True)])]),
            label('Name', tl((290,44), (110,-4)), 'Item1023_Name', size=26, align='MiddleLeft', color=TEXT),
            label('Count', tl((290,44), (110,-52)), size=28, align='MiddleLeft', rich=True)]),
        label('Hint', tl((400,60), (0,-214)), 'Dialog_Garden_Harvest_01', size=22, align='UpperLeft', color=DIM),
        button('SpeedUpBtn', tl((260,76), (0,-290)), 'Button_Fertilize', 'ButtonAccent', 30)])
    harvest = node('Harvest', [tl((400,380), (320,-96))], [
        label('Ready', tl((400,60), (0,0)), 'Dialog_Garden_Harvest_02', size=30, align='MiddleLeft', color=GOOD),
        node('Gain', [tl((116,116), (0,-84)), img('Img/UI/Cell')], [
            node('Picture', [rt((96,96)), img(None, preserveAspect=True)]),
            label('Count', rt((110,30), (-4,4), (1,0), pivot=(1,0)), size=26, align='LowerRight', overflow='Overflow')]),
        button('HarvestBtn', tl((260,76), (0,-290)), 'Button_Harvest', 'ButtonGood', 30)])
    return panel_root('GardenHarvestDialog', size, comp, [title_bar('Garden_Name'), close_btn((-14,-8)),
        node('PlotFrame', [tl((256,256), (40,-110)), img('Img/UI/InsetPanel', sliced=16)], [
            node('Picture', [rt((224,224)), img('Img/Garden/WorkToolPlants_2', preserveAspect=True)])]),
        speed, harvest])

# --- Sleep overlay (a child of the screen layer) ----------------------------------------------
def sleep_effect_node():
    top = node('Top', [{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[.5,1],"sizeDelta":[0,96],"anchoredPosition":[0,0]}, img('Img/UI/MovieBar')])
    # Pivot on the screen's bottom edge: at scale -1 the bar is mirrored up into view.
    bottom = node('Bottom', [{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,0],"pivot":[.5,1],"sizeDelta":[0,96],"anchoredPosition":[0,0]}, img('Img/UI/MovieBar')])
    bg = node('Bg', [fill(), img(None, '#00000000')])
    msg = label('Msg', rt((1000,120)), 'SleepEffect_01', size=40, color='#FFFFFF')
    return node('SleepEffect', [fill(), {"type":"SleepEffectManger","top":"SleepEffect/Top","bottom":"SleepEffect/Bottom",
                                         "bg":"SleepEffect/Bg","msgTF":"SleepEffect/Msg"}], [top, bottom, bg, msg])

if __name__ == '__main__':
    write('Dialog/ToolWorkShopDialog', craft_dialog('ToolWorkShopDialog', 'Tool', 1))
    write('Dialog/FoodWorkShopDialog', craft_dialog('FoodWorkShopDialog', 'Food', 5))
    write('Dialog/BedWorkShopDialog', bed_dialog())
    write('UI/WorkshopCombineCell', recipe_cell())
    write('Dialog/FixWorkshopDialog', fix_dialog('FixWorkshopDialog', 'FixWorkshopDialog', {}))
    write('Dialog/FixGardenDialog', fix_dialog('FixGardenDialog', 'FixGardenDialog', {}))
    write('Dialog/GardenPlantDialog', plant_dialog())
    write('Dialog/GardenHarvestDialog', harvest_dialog())
    print('workshop dialogs ok')
