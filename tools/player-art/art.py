"""SVG pictures of the heroes' parts and of the outfit items, flat shapes
with one shade and one highlight per surface and a 3 px outline."""

OUTLINE = "#14161b"
SKIN = {"light": ("#d9a77c", "#b07a55", "#e8c09a"), "dark": ("#b07a55", "#7a5238", "#c99067")}


def svg(w, h, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"  <!-- {comment} -->\n{body}</svg>\n")


def shape(outline, layers, extra=""):
    """outline: path d; layers: list of svg elements clipped inside it."""
    inner = "\n".join("    " + l for l in layers)
    return ("  <defs>\n"
            f'    <path id="o" d="{outline}"/>\n'
            '    <clipPath id="c"><use href="#o"/></clipPath>\n'
            "  </defs>\n"
            '  <g clip-path="url(#c)">\n'
            f"{inner}\n"
            "  </g>\n"
            f"{extra}"
            f'  <use href="#o" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>\n')


def limb_outline(w, h, top=4.0, bottom_pad=1.5):
    r = (w - 3) / 2
    return (f"M 1.5,{top + r:.1f} A {r:.1f} {r:.1f} 0 0 1 {w - 1.5:.1f},{top + r:.1f} "
            f"L {w - 1.5:.1f},{h - bottom_pad - r:.1f} A {r:.1f} {r:.1f} 0 0 1 1.5,{h - bottom_pad - r:.1f} Z")


def cloth_layers(w, h, c, top=0, bottom=None):
    base, shade, hi = c
    bottom = h if bottom is None else bottom
    return [f'<rect x="0" y="{top}" width="{w}" height="{bottom - top}" fill="{base}"/>',
            f'<rect x="0" y="{top}" width="{w * 0.34:.1f}" height="{bottom - top}" fill="{shade}"/>',
            f'<rect x="{w * 0.62:.1f}" y="{top + 3}" width="{max(2, w * 0.12):.1f}" height="{max(1, (bottom - top) * 0.7):.1f}" rx="1" fill="{hi}"/>']


# ---- body parts -----------------------------------------------------------

def upper_arm(w, h, sleeve, skin, sleeveless=False):
    layers = cloth_layers(w, h, skin if sleeveless else sleeve)
    if sleeveless:
        layers += [f'<rect x="0" y="0" width="{w}" height="{h * 0.22:.1f}" fill="{sleeve[0]}"/>']
    return shape(limb_outline(w, h), layers)


def forearm(w, h, sleeve, skin, short=False, cuff=None):
    hand_top = h - 12
    cut = h * (0.25 if short else 0.62)
    layers = cloth_layers(w, h, skin)
    layers += cloth_layers(w, h, sleeve, 0, cut)
    if cuff:
        layers.append(f'<rect x="0" y="{cut - 3:.1f}" width="{w}" height="3" fill="{cuff}"/>')
    layers.append(f'<rect x="0" y="{hand_top}" width="{w}" height="12" fill="{skin[0]}"/>')
    layers.append(f'<rect x="0" y="{hand_top}" width="{w * 0.34:.1f}" height="12" fill="{skin[1]}"/>')
    return shape(limb_outline(w, h), layers,
                 f'  <path d="M 3,{hand_top:.1f} L {w - 3},{hand_top:.1f}" stroke="{OUTLINE}" stroke-width="1.2"/>\n')


def thigh(w, h, trousers):
    return shape(limb_outline(w, h), cloth_layers(w, h, trousers))


def shin(w, h, px, trousers, boots):
    sw = px * 2 - 3
    foot_top = h - 13
    d = (f"M 1.5,6 Q 1.5,2 {px:.1f},2 Q {sw + 1.5:.1f},2 {sw + 1.5:.1f},6 L {sw + 1.5:.1f},{foot_top:.1f} "
         f"L {w - 6:.1f},{foot_top + 3:.1f} Q {w - 1.5:.1f},{foot_top + 5:.1f} {w - 1.5:.1f},{h - 3:.1f} "
         f"L {w - 1.5:.1f},{h - 1.5:.1f} L 1.5,{h - 1.5:.1f} Z")
    layers = cloth_layers(w, h, trousers, 0, foot_top - 2)
    layers += [f'<rect x="0" y="{foot_top - 2:.1f}" width="{w}" height="16" fill="{boots[0]}"/>',
               f'<rect x="0" y="{h - 4:.1f}" width="{w}" height="4" fill="{boots[1]}"/>',
               f'<rect x="{w * 0.55:.1f}" y="{foot_top + 2:.1f}" width="{w * 0.25:.1f}" height="2" fill="{boots[2]}"/>']
    return shape(d, layers)


def waist(w, h, shirt, trousers, belt, shirt_hem=0.35):
    d = f"M 3,1.5 L {w - 3},1.5 L {w - 1.5},{h - 1.5} L 1.5,{h - 1.5} Z"
    hem = h * shirt_hem
    layers = cloth_layers(w, h, trousers) + cloth_layers(w, h, shirt, 0, hem)
    if belt:
        layers.append(f'<rect x="0" y="{hem:.1f}" width="{w}" height="4" fill="{belt}"/>')
        layers.append(f'<rect x="{w * 0.6:.1f}" y="{hem + 0.5:.1f}" width="4" height="3" fill="#a69a72"/>')
    return shape(d, layers)


def chest(w, h, shirt, details=()):
    d = (f"M {w * 0.26:.1f},2 L {w * 0.74:.1f},2 Q {w - 3:.1f},2 {w - 2.5:.1f},{h * 0.22:.1f} "
         f"L {w - 4:.1f},{h - 1.5:.1f} L 4,{h - 1.5:.1f} L 2.5,{h * 0.22:.1f} Q 3,2 {w * 0.26:.1f},2 Z")
    return shape(d, cloth_layers(w, h, shirt) + list(details))


def head(w, h, skin, hair, kind):
    """kind: 'short', 'ponytail', 'bald'."""
    cx = w * 0.45
    d = (f"M {cx - 4:.1f},{h - 1.5:.1f} L {cx - 4:.1f},{h - 7:.1f} Q {w * 0.14:.1f},{h * 0.7:.1f} {w * 0.14:.1f},{h * 0.42:.1f} "
         f"Q {w * 0.16:.1f},2 {w * 0.5:.1f},2 Q {w * 0.82:.1f},2 {w * 0.86:.1f},{h * 0.3:.1f} L {w - 1.5:.1f},{h * 0.47:.1f} "
         f"L {w * 0.87:.1f},{h * 0.52:.1f} Q {w * 0.86:.1f},{h * 0.74:.1f} {w * 0.7:.1f},{h * 0.78:.1f} "
         f"L {cx + 5:.1f},{h * 0.8:.1f} L {cx + 5:.1f},{h - 1.5:.1f} Z")
    base, shade, hi = skin
    layers = [f'<rect width="{w}" height="{h}" fill="{base}"/>',
              f'<path d="M 0,{h * 0.58:.1f} Q {w * 0.3:.1f},{h * 0.74:.1f} {w * 0.62:.1f},{h * 0.74:.1f} L {w * 0.62:.1f},{h} L 0,{h} Z" fill="{shade}"/>',
              f'<path d="M {w * 0.74:.1f},{h * 0.36:.1f} Q {w * 0.84:.1f},{h * 0.4:.1f} {w * 0.88:.1f},{h * 0.48:.1f} L {w * 0.8:.1f},{h * 0.5:.1f} Z" fill="{hi}"/>']
    if kind == "short":
        layers.append(f'<path d="M 0,{h * 0.6:.1f} Q 0,0 {w * 0.5:.1f},0 Q {w * 0.86:.1f},0 {w * 0.92:.1f},{h * 0.3:.1f} '
                      f'Q {w * 0.74:.1f},{h * 0.2:.1f} {w * 0.6:.1f},{h * 0.25:.1f} Q {w * 0.44:.1f},{h * 0.3:.1f} {w * 0.36:.1f},{h * 0.4:.1f} '
                      f'Q {w * 0.3:.1f},{h * 0.56:.1f} {w * 0.2:.1f},{h * 0.66:.1f} Z" fill="{hair[0]}"/>')
    elif kind == "long":
        layers.append(f'<path d="M 0,{h * 0.8:.1f} Q 0,0 {w * 0.52:.1f},0 Q {w * 0.88:.1f},0 {w * 0.9:.1f},{h * 0.32:.1f} '
                      f'Q {w * 0.7:.1f},{h * 0.16:.1f} {w * 0.5:.1f},{h * 0.26:.1f} Q {w * 0.4:.1f},{h * 0.5:.1f} {w * 0.34:.1f},{h * 0.8:.1f} Z" fill="{hair[0]}"/>')
        layers.append(f'<path d="M {w * 0.2:.1f},{h * 0.1:.1f} Q {w * 0.5:.1f},{h * 0.02:.1f} {w * 0.72:.1f},{h * 0.1:.1f}" fill="none" stroke="{hair[1]}" stroke-width="2.5"/>')
    elif kind == "bald":
        layers.append(f'<path d="M {w * 0.5:.1f},{h * 0.62:.1f} Q {w * 0.6:.1f},{h * 0.84:.1f} {w * 0.8:.1f},{h * 0.72:.1f} '
                      f'L {w * 0.88:.1f},{h * 0.56:.1f} L {w * 0.74:.1f},{h * 0.6:.1f} Z" fill="{hair[0]}"/>')
        layers.append(f'<path d="M {w * 0.12:.1f},{h * 0.5:.1f} Q {w * 0.14:.1f},{h * 0.3:.1f} {w * 0.24:.1f},{h * 0.22:.1f}" fill="none" stroke="{hair[1]}" stroke-width="3"/>')
    eye_x, eye_y = w * 0.72, h * 0.4
    extra = (f'  <circle cx="{eye_x:.1f}" cy="{eye_y:.1f}" r="1.8" fill="{OUTLINE}"/>\n'
             f'  <path d="M {eye_x - 3:.1f},{eye_y - 4:.1f} L {eye_x + 3:.1f},{eye_y - 3.5:.1f}" stroke="{hair[0]}" stroke-width="1.8" stroke-linecap="round"/>\n'
             f'  <path d="M {w * 0.34:.1f},{h * 0.42:.1f} Q {w * 0.27:.1f},{h * 0.5:.1f} {w * 0.34:.1f},{h * 0.56:.1f}" fill="none" stroke="{skin[1]}" stroke-width="1.4"/>\n'
             f'  <path d="M {w * 0.7:.1f},{h * 0.64:.1f} L {w * 0.8:.1f},{h * 0.62:.1f}" stroke="{SKIN["dark"][2] if kind == "bald" else "#7a5238"}" stroke-width="1.3" stroke-linecap="round"/>\n')
    return shape(d, layers, extra)


# ---- worn on the head ---------------------------------------------------

def hair_piece(w, h, hair, kind):
    """The hero's default 'hat': a hair shape over the head top."""
    if kind == "ponytail":
        d = (f"M {w * 0.2:.1f},{h - 2:.1f} Q {w * 0.2:.1f},2 {w * 0.5:.1f},2 Q {w * 0.8:.1f},2 {w * 0.86:.1f},{h * 0.7:.1f} "
             f"Q {w * 0.6:.1f},{h * 0.5:.1f} {w * 0.4:.1f},{h * 0.66:.1f} L {w * 0.16:.1f},{h - 1.5:.1f} "
             f"Q 1.5,{h * 0.9:.1f} 3,{h * 0.5:.1f} Q {w * 0.1:.1f},{h * 0.6:.1f} {w * 0.2:.1f},{h - 2:.1f} Z")
        layers = [f'<rect width="{w}" height="{h}" fill="{hair[0]}"/>',
                  f'<rect width="{w * 0.3:.1f}" height="{h}" fill="{hair[1]}"/>',
                  f'<path d="M {w * 0.36:.1f},{h * 0.3:.1f} Q {w * 0.56:.1f},{h * 0.16:.1f} {w * 0.74:.1f},{h * 0.36:.1f}" fill="none" stroke="{hair[2]}" stroke-width="2"/>']
        return shape(d, layers)
    if kind == "cap":
        return cap(w, h, hair, badge="#ffd27f")
    # Short hair needs nothing over the head: a transparent picture.
    return '  <rect width="1" height="1" fill="none"/>\n'


def cap(w, h, c, badge=None):
    d = (f"M {w * 0.12:.1f},{h - 3:.1f} Q {w * 0.12:.1f},3 {w * 0.5:.1f},3 Q {w * 0.84:.1f},3 {w * 0.86:.1f},{h - 6:.1f} "
         f"L {w - 1.5:.1f},{h - 5:.1f} L {w - 1.5:.1f},{h - 2:.1f} L {w * 0.12:.1f},{h - 2:.1f} Z")
    layers = [f'<rect width="{w}" height="{h}" fill="{c[0]}"/>', f'<rect width="{w * 0.36:.1f}" height="{h}" fill="{c[1]}"/>',
              f'<path d="M {w * 0.4:.1f},{h * 0.3:.1f} Q {w * 0.6:.1f},{h * 0.2:.1f} {w * 0.72:.1f},{h * 0.45:.1f}" fill="none" stroke="{c[2]}" stroke-width="2"/>']
    extra = f'  <circle cx="{w * 0.56:.1f}" cy="{h * 0.55:.1f}" r="2" fill="{badge}"/>\n' if badge else ""
    return shape(d, layers, extra)


def helmet(w, h, c, visor, lamp=None, brim=False):
    d = (f"M {w * 0.06:.1f},{h - 2:.1f} Q {w * 0.06:.1f},2 {w * 0.5:.1f},2 Q {w * 0.94:.1f},2 {w * 0.94:.1f},{h - 2:.1f} Z")
    if brim:
        d = (f"M 1.5,{h - 2:.1f} L {w * 0.12:.1f},{h - 6:.1f} Q {w * 0.14:.1f},2 {w * 0.5:.1f},2 Q {w * 0.86:.1f},2 {w * 0.88:.1f},{h - 6:.1f} "
             f"L {w - 1.5:.1f},{h - 2:.1f} Z")
    layers = [f'<rect width="{w}" height="{h}" fill="{c[0]}"/>', f'<rect width="{w * 0.32:.1f}" height="{h}" fill="{c[1]}"/>',
              f'<path d="M {w * 0.38:.1f},{h * 0.26:.1f} Q {w * 0.6:.1f},{h * 0.12:.1f} {w * 0.76:.1f},{h * 0.34:.1f}" fill="none" stroke="{c[2]}" stroke-width="2.5"/>']
    if visor:
        layers.append(f'<path d="M {w * 0.6:.1f},{h * 0.5:.1f} L {w},{h * 0.5:.1f} L {w},{h} L {w * 0.66:.1f},{h} Z" fill="{visor}"/>')
    extra = ""
    if lamp:
        extra = (f'  <rect x="{w * 0.62:.1f}" y="{h * 0.36:.1f}" width="7" height="6" rx="1.5" fill="#4a4f5a" stroke="{OUTLINE}" stroke-width="1.5"/>\n'
                 f'  <circle cx="{w * 0.62 + 5.5:.1f}" cy="{h * 0.36 + 3:.1f}" r="2" fill="{lamp}"/>\n')
    return shape(d, layers, extra)


def backpack(w, h, c, strap, roll=None, small=False):
    top = h * (0.45 if small else 0.06)
    bottom = h * (0.8 if small else 0.96)
    d = (f"M {w - 2:.1f},{top + 3:.1f} L {w - 2:.1f},{bottom:.1f} L 5,{bottom:.1f} Q 1.5,{bottom:.1f} 1.5,{bottom - 5:.1f} "
         f"L 1.5,{top + 5:.1f} Q 1.5,{top:.1f} 6,{top:.1f} L {w - 5:.1f},{top:.1f} Z")
    layers = [f'<rect width="{w}" height="{h}" fill="{c[0]}"/>', f'<rect width="{w * 0.38:.1f}" height="{h}" fill="{c[1]}"/>',
              f'<rect x="3" y="{(top + bottom) / 2:.1f}" width="{w - 8:.1f}" height="{(bottom - top) * 0.3:.1f}" rx="2" fill="{c[1]}"/>',
              f'<rect x="{w * 0.5:.1f}" y="{top + 3:.1f}" width="2" height="{(bottom - top) * 0.6:.1f}" fill="{c[2]}"/>',
              f'<rect x="{w - 6:.1f}" y="{top:.1f}" width="4" height="{bottom - top:.1f}" fill="{strap}"/>']
    extra = ""
    if roll:
        extra = f'  <rect x="2" y="1.5" width="{w - 6:.1f}" height="7" rx="3.5" fill="{roll}" stroke="{OUTLINE}" stroke-width="2"/>\n'
    return shape(d, layers, extra)


# ---- melee weapons, drawn pointing right from the grip ---------------------

def melee(kind, w, h):
    cy = h / 2
    grip = f'<rect x="1.5" y="{cy - 3:.1f}" width="16" height="6" rx="2" fill="#5b3a29" stroke="{OUTLINE}" stroke-width="2"/>'
    if kind == "knife":
        blade = f'<path d="M 16,{cy - 4:.1f} L {w - 2},{cy - 1:.1f} L 16,{cy + 3:.1f} Z" fill="#9aa0aa" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'
    elif kind in ("bat", "spiked"):
        blade = (f'<path d="M 14,{cy - 3:.1f} L {w - 4},{cy - 6:.1f} Q {w - 1.5},{cy:.1f} {w - 4},{cy + 6:.1f} L 14,{cy + 3:.1f} Z" '
                 f'fill="#b07d4f" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'
                 f'<path d="M 18,{cy - 1:.1f} L {w - 8},{cy - 3:.1f}" stroke="#d4a373" stroke-width="1.5"/>')
        if kind == "spiked":
            for i in range(4):
                x = w * 0.55 + i * 6
                blade += f'<path d="M {x:.1f},{cy - 5:.1f} L {x + 1.5:.1f},{cy - 10:.1f} L {x + 3:.1f},{cy - 5:.1f} Z" fill="#9aa0aa" stroke="{OUTLINE}" stroke-width="1.2"/>'
    elif kind == "crowbar":
        blade = (f'<path d="M 14,{cy:.1f} L {w - 8},{cy:.1f} Q {w - 2},{cy:.1f} {w - 4},{cy - 7:.1f}" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>'
                 f'<path d="M 14,{cy:.1f} L {w - 8},{cy:.1f} Q {w - 2},{cy:.1f} {w - 4},{cy - 7:.1f}" fill="none" stroke="#7a2e2e" stroke-width="3" stroke-linecap="round"/>')
    elif kind in ("axe", "hammer"):
        head = (f'<path d="M {w - 16},{cy - 12:.1f} Q {w - 1.5},{cy - 12:.1f} {w - 1.5},{cy:.1f} Q {w - 1.5},{cy + 12:.1f} {w - 16},{cy + 12:.1f} Z" fill="#9aa0aa"'
                if kind == "axe" else f'<rect x="{w - 16}" y="{cy - 9:.1f}" width="14" height="18" rx="2" fill="#4a4f5a"')
        blade = (f'<rect x="14" y="{cy - 2.5:.1f}" width="{w - 26}" height="5" fill="#8a5a3c" stroke="{OUTLINE}" stroke-width="2"/>'
                 f'{head} stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>')
    else:  # machete, katana
        long_ = kind == "katana"
        blade = (f'<path d="M 16,{cy - 3:.1f} L {w - 2},{cy - (2 if long_ else 5):.1f} L {w - 6},{cy + 3:.1f} L 16,{cy + 3:.1f} Z" '
                 f'fill="#9aa0aa" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'
                 f'<rect x="14" y="{cy - 6:.1f}" width="3" height="12" fill="#e0a030" stroke="{OUTLINE}" stroke-width="1.2"/>')
    return f"  {blade}\n  {grip}\n"
