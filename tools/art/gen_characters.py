"""The eight playable characters and the "Random" mystery silhouette.

Every character is a puppet on the rig of rig.py (char_base.py, with the cast
in chars_people.py and chars_creatures.py) with its own proportions,
colours, silhouette and prop. Sheets are 8 x 5 frames of 128 x 128 texels,
one clip per row: idle 0-7, walk 8-15, jump 16-21, dive 24-29,
Climbing 32-37; "RandomAni" has idle and walk only.
"""

import common
import rig
from chars_creatures import Alpaca, Discharge, Moleman, Mystery
from chars_people import Auntie, Fisherman, Granny, OPMan, Scarlet

FRAME = 128
COLS = 8

# --------------------------------------------------------------------------
# [sheets]

CHARACTERS = [Auntie(), Granny(), Moleman(), Fisherman(), Scarlet(), Discharge(), Alpaca(), OPMan()]


def character_sheet(char, clips):
    tex = common.Texture(char.name, COLS, len(clips), FRAME, FRAME, preview=[c for c, _ in clips], preview_fps=10,
                         padded=True)
    for row, (clip, count) in enumerate(clips):
        first = row * COLS
        for i in range(count):
            pose = char.pose(clip, i, count)
            tex.draw(first + i, char.draw, pose)
        tex.add_clip(clip, first, first + count - 1)
    return tex


def generate(out_dir):
    out = [character_sheet(c, rig.CLIPS) for c in CHARACTERS]
    out.append(character_sheet(Mystery(), rig.CLIPS[:2]))
    return out
