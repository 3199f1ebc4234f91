"""Templates of the vault's NPC need dialog and its need row.
Run from the repository root: python3 tools/ui-art/vault_need.py"""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_prefab import *

ROW = 'Prefab/UI/VaultPropItem'

def tl(size, pos):  # anchored to the parent's top-left corner
    return rt(size, pos, (0,1), pivot=(0,1))

def prop_row():
    return {"name":"VaultPropItem","components":[rt((150,170)),
              {"type":"VaultPropItemUI","img_icon":"Cell/Picture","text_curNum":"Counts/Cur","text_needNum":"Counts/Need"}],
            "children":[
              node('Cell', [rt((116,116), (0,22)), img('Img/UI/Cell')], [node('Picture', [rt((96,96)), img(None, preserveAspect=True)])]),
              node('Counts', [rt((150,40), (0,-62))], [
                node('Cur', [rt((66,40), (-40,0)), txt('', 28, 'MiddleRight', TEXT, overflow='Overflow')]),
                node('Slash', [rt((20,40), (0,0)), txt('/', 28, 'MiddleCenter', DIM)]),
                node('Need', [rt((66,40), (40,0)), txt('', 28, 'MiddleLeft', TEXT, overflow='Overflow')]),
              ]),
            ]}

def need_dialog():
    size = (800, 540)
    comp = {"type":"VaultNpcNeedDialog","isHaveCloseBtn":True,"img_npc":"Head/Picture","text_npcName":"Name",
            "text_npcInfo":"Info","obj_needPanel":"Needs","prefab_propItem":ROW,"okBtn":"OkBtn","cancelBtn":"CancelBtn"}
    kids = [title_bar('Vault_NpcNeed_Title'), close_btn((-14,-8)),
            node('Head', [tl((150,150), (40,-96)), img('Img/UI/Cell')], [node('Picture', [rt((132,132)), img(None, preserveAspect=True)])]),
            label('Name', tl((540,44), (214,-96)), 'Vault_NpcNeed_Hint', size=26, align='MiddleLeft', color=ACCENT),
            label('Info', tl((540,96), (214,-146)), size=24, align='UpperLeft', color=TEXT),
            node('Needs', [tl((720,180), (40,-262)),
                           {"type":"HorizontalLayoutGroup","spacing":16,"childAlignment":"MiddleCenter","childControlWidth":False,"childControlHeight":False}]),
            button('CancelBtn', rt((240,76), (-150,24), (.5,0), pivot=(.5,0)), 'Vault_NpcNeed_Later', 'ButtonPlain', 30),
            button('OkBtn', rt((240,76), (150,24), (.5,0), pivot=(.5,0)), 'Vault_NpcNeed_Hire', 'ButtonGood', 30)]
    return panel_root('VaultNpcNeedDialog', size, comp, kids)

write('UI/VaultPropItem', prop_row())
write('Dialog/VaultNpcNeedDialog', need_dialog())
print('vault need dialog ok')
