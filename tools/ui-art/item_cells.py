import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *

def icon_node(name='Icon', size=96, count_size=24, click=False):
    kids = [
        node('Plus', [rt((44,44)), img('Img/UI/Plus')]),
        node('Picture', [rt((size,size)), img(None, preserveAspect=True)]),
        node('Count', [rt((size,30), (-2,2), (1,0), pivot=(1,0)), txt('', count_size, 'LowerRight', TEXT, overflow='Overflow'), {"type":"QFTextField"}]),
    ]
    return kids

def item_icon_comp(prefix, click=False):
    c = {"type":"ItemIcon","icon":prefix+"Picture","label":prefix+"Count","symbolPlus":prefix+"Plus"}
    if click: c["isClickShowInfo"] = True
    return c

def cell(name, cell_comp):
    # 116 x 116 cell: frame, item picture with count, worn badge, wear cover
    root = {"name":name,"components":[rt((116,116)), img('Img/UI/Cell', raycast=True), {"type":"Button","colors":BTN_COLORS}, cell_comp],
            "children":[
                node('Icon', [rt((100,100)), item_icon_comp('Icon/')], icon_node()),
                node('Durable', [rt((96,96)), img('Img/UI/DurableBar', imageType='Filled', fillMethod='Vertical', fillOrigin=1, fillAmount=0)]),
                node('WearMark', [rt((32,32), (-6,-6), (1,1), pivot=(1,1)), img('Img/UI/WearMark')]),
            ]}
    return root

fields = {"icon":"Icon","wearIcon":"WearMark","durableCover":"Durable"}
write('UI/BagItemCell', cell('BagItemCell', dict({"type":"BagDialogListCellRender"}, **fields)))
write('UI/SwitchBagItemCell', cell('SwitchBagItemCell', dict({"type":"SwitchItemCellRender","cellType":0}, **fields)))
write('UI/SwitchChestItemCell', cell('SwitchChestItemCell', dict({"type":"SwitchItemCellRender","cellType":1}, **fields)))

# candidate row of the change-wear panel
row = {"name":"WearItemCell","components":[rt((1000,124)), img('Img/UI/RowFrame', sliced=16),
        {"type":"PlayerWearableItemCellRender","icon":"Slot/Icon","descTF":"Desc","equipmentBtn":"EquipBtn","demountBtn":"DemountBtn","durableCover":"Slot/Durable"}],
       "children":[
        node('Slot', [rt((104,104), (12,0), (0,.5), pivot=(0,.5)), img('Img/UI/Slot')], [
            node('Icon', [rt((100,100)), item_icon_comp('Slot/Icon/')], icon_node()),
            node('Durable', [rt((96,96)), img('Img/UI/DurableBar', imageType='Filled', fillMethod='Vertical', fillOrigin=1, fillAmount=0)]),
        ]),
        label('Desc', {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"pivot":[0,.5],"sizeDelta":[-(136+220),-16],"anchoredPosition":[136,0]}, size=24, align='MiddleLeft', color=TEXT),
        button('EquipBtn', rt((190,72), (-16,0), (1,.5), pivot=(1,.5)), 'Button_Wear', 'ButtonGood', 28),
        button('DemountBtn', rt((190,72), (-16,0), (1,.5), pivot=(1,.5)), 'Button_TakeOff', 'ButtonDanger', 28),
       ]}
write('UI/WearItemCell', row)

# one floating message
fly = {"name":"GUIFlyMsg","components":[rt((640,64)), {"type":"GUIFlyMsg","msgTF":"Msg","bg":"Bg"}],
       "children":[node('Bg', [fill(), img('Img/UI/FlyMsgBg', sliced=20)]),
                   label('Msg', fill((20,20,4,4)), size=28, rich=True)]}
write('UI/GUIFlyMsg', fly)
print('cells ok')
