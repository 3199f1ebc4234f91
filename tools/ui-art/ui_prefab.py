import json, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'Resources', 'Prefab')
TEXT = '#E8E4DA'
DIM = '#9AA0AA'
ACCENT = '#E0A030'

def rt(size=(0,0), pos=(0,0), amin=(.5,.5), amax=None, pivot=(.5,.5)):
    amax = amax or amin
    return {"type":"RectTransform","anchorMin":list(amin),"anchorMax":list(amax),"pivot":list(pivot),"sizeDelta":list(size),"anchoredPosition":list(pos)}
def fill(inset=(0,0,0,0)):
    # stretch with insets (left, right, top, bottom)
    l,r,t,b = inset
    return {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"pivot":[.5,.5],"sizeDelta":[-(l+r),-(t+b)],"anchoredPosition":[(l-r)/2,(b-t)/2]}
def img(sprite=None, color='#FFFFFF', sliced=None, raycast=False, **kw):
    c = {"type":"Image","color":color,"raycastTarget":raycast}
    if sprite: c["sprite"] = sprite
    if sliced is not None:
        c["imageType"] = "Sliced"; c["border"] = [sliced]*4
    c.update(kw)
    return c
def txt(text='', size=28, align='MiddleCenter', color=TEXT, rich=False, overflow=None):
    c = {"type":"Text","text":text,"fontSize":size,"alignment":align,"color":color,"raycastTarget":False}
    if rich: c["richText"] = True
    if overflow: c["horizontalOverflow"] = overflow
    return c
def i18n(key):
    return {"type":"QFTextField","isUseI18N":True,"key":key}
def node(name, comps, children=None):
    n = {"name":name,"components":comps}
    if children: n["children"] = children
    return n
def label(name, rect, key=None, text='', size=28, align='MiddleCenter', color=TEXT, rich=False, overflow=None):
    comps = [rect, txt(text, size, align, color, rich, overflow)]
    if key: comps.append(i18n(key))
    return node(name, comps)
BTN_COLORS = {"normal":"#FFFFFF","pressed":"#A8A8A8","disabled":"#6A6A6AC0"}
def button(name, rect, key=None, face='ButtonGood', size=30, extra=None, text=''):
    comps = [rect, img('Img/UI/'+face, sliced=20, raycast=True), {"type":"Button","colors":BTN_COLORS}]
    if extra: comps += extra
    return node(name, comps, [label('Label', fill((8,8,4,8)), key, text=text, size=size)])
def close_btn(pos=(-14,-4)):
    return node('CloseBtn', [rt((56,56), pos, (1,1), pivot=(1,1)), img('Img/UI/Close', raycast=True),
                             {"type":"Button","colors":BTN_COLORS}, {"type":"DialogCloseButton","dialog":"."}])
def title_bar(key=None, name_field=None, width=None, with_close=True, title_size=34):
    kids = [label('Title', fill((28,80,0,6)), key, size=title_size, align='MiddleLeft')]
    n = node('TitleBar', [{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[.5,1],"sizeDelta":[0,72],"anchoredPosition":[0,0]},
                          img('Img/UI/TitleBar', sliced=24)], kids)
    return n
def panel_root(name, size, comp, children):
    return {"name":name, "components":[rt(size), img('Img/UI/Panel', sliced=24, raycast=True), comp], "children":children}
def scroll(name, rect, content_comps, frame=True, at=''):
    vp = node('Viewport', [fill((10,10,10,10)), {"type":"RectMask2D"}],
              [node('Content', [{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[.5,1],"sizeDelta":[0,0],"anchoredPosition":[0,0]}] + content_comps)])
    comps = [rect]
    if frame: comps.append(img('Img/UI/ListFrame', sliced=16, raycast=True))
    comps.append({"type":"ScrollRect","horizontal":False,"vertical":True,"movementType":"Clamped","viewport":at+name+"/Viewport","content":at+name+"/Viewport/Content"})
    return node(name, comps, [vp])
def grid(cell, spacing, cols, pad=(4,4,4,4)):
    return [{"type":"GridLayoutGroup","cellSize":list(cell),"spacing":list(spacing),"constraint":"FixedColumnCount","constraintCount":cols,"padding":list(pad),"childAlignment":"UpperLeft"},
            {"type":"ContentSizeFitter","verticalFit":"PreferredSize"}]
def vlist(spacing, pad=(4,4,4,4)):
    return [{"type":"VerticalLayoutGroup","spacing":spacing,"childControlWidth":True,"childControlHeight":False,"childAlignment":"UpperCenter","padding":list(pad)},
            {"type":"ContentSizeFitter","verticalFit":"PreferredSize"}]
def write(rel, obj):
    path = os.path.join(OUT, rel + '.prefab')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(obj, f, indent=2, ensure_ascii=False); f.write('\n')
