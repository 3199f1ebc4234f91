import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *
from workshop import sleep_effect_node
top = node('Top', [{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[.5,1],"sizeDelta":[0,96],"anchoredPosition":[0,0]}, img('Img/UI/MovieBar')])
top["scale"] = [1, 0, 1]
bottom = node('Bottom', [{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,0],"pivot":[.5,0],"sizeDelta":[0,96],"anchoredPosition":[0,0]}, img('Img/UI/MovieBar')])
bottom["scale"] = [1, 0, 1]
blocker = node('Blocker', [fill(), img(None, '#00000001', raycast=True)])
blocker["active"] = False
layer = {"name":"GUIScreenLayer","components":[fill(), {"type":"GUIFlyMsgManger","FlyMsgPrefab":"Prefab/UI/GUIFlyMsg","flyMsgStartPH":"FlyMsgStart"}],
         "children":[node('FlyMsgStart', [rt((10,10), (0,140))]),
                     sleep_effect_node(),
                     node('MovieCover', [fill(), {"type":"GUIMovieCover","topImg":"MovieCover/Top","bottomImg":"MovieCover/Bottom"}], [top, bottom]),
                     node('TouchBlock', [fill(), {"type":"GUITouchDisable"}], [blocker])]}
write('UI/GUIScreenLayer', layer)
print('ok')
