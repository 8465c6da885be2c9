"""Where things land on the screen.

The game camera sits at (0, 0, -22) looking along +z with a vertical field of
view of pi/4 and the engine's fixed aspect of 1.77. Three kinds of placement:

  world       a transform on the plane z = 0 (x -16.1..16.1, y -9.1..9.1)
  UI          a UIComponent: UIPosition in [-1, 1] (y up, (0, 0) the centre)
              and UIScale in the same units (2 = the whole width or height);
              the object is redrawn in front of everything, at distance 1
  text        a FontComponent: Position in [0, 1] from the top-left corner

Panels behind widgets are world sprites placed to cover the same screen box
as a UI picture would: every UI object lies at the same depth, so a UI panel
and the buttons on it would hide one another in no fixed order.
"""

import math

ASPECT = 1.77
VIEW_SCALE = math.tan(math.pi / 8)
CAMERA_DISTANCE = 22.0
DEPTH_PER_Z = 0.0001
HALF_W = ASPECT * VIEW_SCALE * CAMERA_DISTANCE
HALF_H = VIEW_SCALE * CAMERA_DISTANCE


def ui_size(assets, texture, height):
    """UIScale of a picture `height` UI units tall that keeps its frame's aspect."""
    return (height * assets.aspect(texture) / ASPECT, height)


def text_at(ux, uy):
    """The text Position under UI point (ux, uy)."""
    return ((ux + 1.0) / 2.0, (1.0 - uy) / 2.0)


def screen_box(ux, uy, uw, uh, z):
    """Translate and Scale of a world sprite with ZIndex `z` that covers the screen
    box centred at UI (ux, uy), uw by uh UI units."""
    distance = CAMERA_DISTANCE + z * DEPTH_PER_Z
    sx = ASPECT * VIEW_SCALE * distance
    sy = VIEW_SCALE * distance
    return (ux * sx, uy * sy), (uw * sx, uh * sy)


def screen_point(ux, uy, z=0):
    return screen_box(ux, uy, 0.0, 0.0, z)[0]


def full_screen(z, margin=1.01):
    """Scale of a world sprite with ZIndex `z` that fills the view."""
    return screen_box(0.0, 0.0, 2.0 * margin, 2.0 * margin, z)
