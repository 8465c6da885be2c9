"""The screens around the matches: splash, main menu, options, tutorial,
character select (both stages) and credits."""

import components as C
import parts
import view
from parts import button, panel, indicator, quit_prompt, how_to_play
from scn import GameObject as Obj, Scene, DEFAULT, UI

MENU_MUSIC = "MenuMusic"
HINT_COLOUR = (1.0, 0.95, 0.82, 0.9)


def new_scene(name, assets):
    scene = Scene(name)
    scene.assets = assets
    return scene


def backdrop(scene, texture, name="Backdrop", z=parts.Z_BACKGROUND, alpha=1.0):
    pos, scale = view.full_screen(z)
    return scene.add(Obj(name, DEFAULT, pos, scale, z, components=[C.graphics(texture, alpha=alpha)]))


def camera(scene, name="MainCamera"):
    scene.add(Obj(name, DEFAULT, components=[C.camera()]))


def hint(scene, name, text, position, scale=0.5):
    scene.add(Obj(name, UI, components=[C.font(text, position, (scale, scale), HINT_COLOUR)]))


def indicator_beside(scene, widget_position, widget_height, widget_texture, gap=0.02):
    """Where a menu puts the indicator for this widget (left of it, `gap` apart)."""
    iw = view.ui_size(scene.assets, "MenuIndicator", parts.INDICATOR_HEIGHT)[0]
    ww = view.ui_size(scene.assets, widget_texture, widget_height)[0]
    return (widget_position[0] - (iw / 2 + ww / 2 + gap), widget_position[1])


def place_indicator(scene, position):
    indicator(scene, shown=True)
    scene.find("MenuIndicator").find("UIComponent").fields[0] = ("v2", "UIPosition", position)


# --------------------------------------------------------------------------


def splash(assets):
    """The logo fades in, plays its animation once, holds its last frame while it
    fades out, then "Button" loads the main menu."""
    scene = new_scene("Splash", assets)
    camera(scene)
    backdrop(scene, "volcano")
    scene.add(Obj("SplashLogo", UI, (0.0, 0.6), (18.0, 9.0), 1, components=[
        C.graphics("SplashLogo", "splash", 8.0, False, alpha=0.0),
        C.splash_screen(0.02, True)]))
    scene.add(Obj("Button", UI, components=[C.widget("UIButton", "LoadLevelMainMenu", False)]))
    return scene


MAIN_BUTTONS = (("PlayGameButton", "ButtonPlay", "LoadLevelTutorial"),
                ("HowToPlayButton", "ButtonHowToPlay", "ToggleHowToPlay"),
                ("OptionsButton", "ButtonOptions", "LoadLevelOptions"),
                ("CreditButton", "ButtonCredits", "LoadLevelCredits"),
                ("QuitGameButton", "ButtonQuit", "PromptQuit"))


def main_menu(assets):
    scene = new_scene("MainMenu", assets)
    camera(scene)
    # "Wallpaper" fades over "Wallpaper2", which the menu keeps changing.
    backdrop(scene, "abyss", "Wallpaper2", parts.Z_BACKGROUND + 1)
    backdrop(scene, "abyss", "Wallpaper", parts.Z_BACKGROUND, alpha=0.0)
    logo_h = 0.85
    pos, scale = view.screen_box(-0.45, 0.4, logo_h * assets.aspect("Logo") / view.ASPECT, logo_h, 0)
    scene.add(Obj("Logo", UI, pos, scale, 0, components=[C.graphics("Logo")]))
    x, top, step, height = 0.45, 0.58, 0.3, 0.24
    panel(scene, "MainMenuPanel", "MenuPanel", (x, -0.05), 1.75, parts.Z_PANEL,
          extra=[C.audio("Selection"), C.menu("MainMenu")], shown=True)
    for i, (name, texture, action) in enumerate(MAIN_BUTTONS):
        button(scene, name, texture, action, (x, top - step * i), height, shown=True)
    place_indicator(scene, indicator_beside(scene, (x, top), height, "ButtonPlay"))
    how_to_play(scene)
    quit_prompt(scene, "MainMenuPanel")
    hint(scene, "MenuHint", "W / S or arrows: choose    T or Num 0: select    pad: stick and A", view.text_at(-0.45, -0.93), 0.4)
    scene.add(Obj("Music", DEFAULT, components=[C.music(MENU_MUSIC)]))
    return scene


def options(assets):
    """Sliders for music, effects and screen shake, the full-screen check box and
    the way back. The options menu puts its indicator 0.96 left of the selected
    widget, so every widget starts at the same x and the indicator lands just
    before the row's label."""
    scene = new_scene("Options", assets)
    camera(scene)
    backdrop(scene, "Icemountain")
    panel_h = 1.8
    pw, ph = view.ui_size(assets, "OptionsPanel", panel_h)
    cx, cy = 0.0, -0.02
    top = cy + ph / 2
    label_start = cx - pw / 2 + 0.085 * pw
    iw = view.ui_size(assets, "MenuIndicator", parts.INDICATOR_HEIGHT)[0]
    # The indicator sits on the row's rounded left end, just before its label.
    left = label_start + 0.96 - 0.05
    panel(scene, "OptionsMenu", "OptionsPanel", (cx, cy), panel_h, parts.Z_PANEL,
          extra=[C.audio("Selection"), C.menu("OptionsMenu")], shown=True)
    rows = [top - f * ph for f in (0.275, 0.425, 0.575, 0.725)]
    slider_h = 0.105
    sw = view.ui_size(assets, "Slider", slider_h)[0]
    for (name, action), y in zip((("BGMVolumeSlider", "BGMVolume"), ("SFXVolumeSlider", "SFXVolume"),
                                  ("ShakeSlider", "ScreenShake")), rows):
        scene.add(Obj(name, UI, components=[C.graphics("Slider", "level"), C.ui((left + sw / 2, y), (sw, slider_h)),
                                            C.widget("UISlider", action, True)]))
    box_h = 0.14
    bw = view.ui_size(assets, "CheckBox", box_h)[0]
    scene.add(Obj("SetFullScreen", UI, components=[C.graphics("CheckBox", "toggle"), C.ui((left + bw / 2, rows[3]), (bw, box_h)),
                                                   C.widget("UICheckBox", "FullScreen", True)]))
    back_h = 0.14
    back_w = view.ui_size(assets, "ButtonBack", back_h)[0]
    button(scene, "BackToMenu", "ButtonBack", "LoadLevelMainMenu", (left + back_w / 2, top - 0.87 * ph), back_h, shown=True)
    place_indicator(scene, (left + sw / 2 - (iw / 2 + sw / 2 + 0.96), rows[0]))
    quit_prompt(scene, "OptionsMenu")
    hint(scene, "MenuHint", "W / S: choose    A / D: change    T: select", view.text_at(0.0, -0.96), 0.45)
    scene.add(Obj("Music", DEFAULT, components=[C.music(MENU_MUSIC)]))
    return scene


def tutorial(assets):
    """Five animated pages in a loop; each page names the keys that go on."""
    scene = new_scene("Tutorial", assets)
    camera(scene)
    pos, scale = view.full_screen(0, margin=1.0)
    scene.add(Obj("Tutorial", UI, pos, scale, 0, components=[
        C.graphics("TutorialAni", "tutorial", 6.0, True), C.plain("TutBehaviour")]))
    scene.add(Obj("Music", DEFAULT, components=[C.music(MENU_MUSIC)]))
    return scene


# Character select: both stages are world sprites, the level choice 18 units
# below the characters; the camera pans between them.
LEVEL_STAGE_Y = -18.0


def character_screen(assets):
    scene = new_scene("CharacterScreen", assets)
    scene.add(Obj("Camera", DEFAULT, components=[C.camera()]))
    bg_scale = view.full_screen(parts.Z_BACKGROUND)[1]
    scene.add(Obj("Backdrop", DEFAULT, (0.0, LEVEL_STAGE_Y / 2), (bg_scale[0], bg_scale[1] * 2.0), parts.Z_BACKGROUND,
                  components=[C.graphics("SelectBackdrop")]))
    scene.add(Obj("CharacterScreen", DEFAULT, components=[C.audio("Kopi-soh"), C.plain("CharacterScreen")]))

    def at(ux, uy, height, texture, clip="None", speed=0.0, playing=False, flip=False, y_offset=0.0, z=0):
        w = height * assets.aspect(texture) / view.ASPECT
        pos, scale = view.screen_box(ux, uy, w, height, z)
        sx = -scale[0] if flip else scale[0]
        return (pos[0], pos[1] + y_offset), (sx, scale[1]), C.graphics(texture, clip, speed, playing)

    def put(name, *args, extra=(), **kwargs):
        pos, scale, gfx = at(*args, **kwargs)
        scene.add(Obj(name, UI, pos, scale, kwargs.get("z", 0), components=[gfx] + list(extra)))

    for side, p in ((-1, 1), (1, 2)):
        # The outgoing and incoming portraits of a swap; the first in front.
        put("P%dSelect1" % p, side * 0.6, 0.3, 1.0, "PortraitsP%d" % p, "Move", z=10)
        put("P%dSelect2" % p, side * 0.6, 0.3, 1.0, "PortraitsP%d" % p, "Move", z=11)
        put("Player%dName" % p, side * 0.6, 0.9, 0.14, "PlayerTag%d" % p, "ready", z=5)
        put("P%dLeftArrow" % p, side * 0.6 - 0.3, 0.3, 0.2, "SelectArrow", "P%dLeft" % p, z=5)
        put("P%dRightArrow" % p, side * 0.6 + 0.3, 0.3, 0.2, "SelectArrow", "P%dRight" % p, z=5)
        put("SkillsP%d" % p, side * 0.7, -0.5, 0.3, "SkillsPanel", "Move", z=5)
        put("P%dReady" % p, side * 0.6, -0.84, 0.2, "ReadyPrompt", "StartKey%d" % p, 6.0, True, z=5)
    for side in (-1, 1):
        put("Star", side * 0.26, -0.5, 0.3, "StarPanel", "Move", z=5)
    for side, p in ((-1, 1), (1, 2)):
        extra = [C.audio("Selection")] if p == 1 else []
        put("player%dAni" % p, side * 0.124, 0.33, 0.35, "AuntieAni", "idle", 10.0, True, flip=side > 0, z=4, extra=extra)
    # The level choice.
    put("LevelDisplay", 0.0, 0.12, 1.15, "Level_Abyss1", y_offset=LEVEL_STAGE_Y, z=5)
    put("LeftArrow", -0.72, 0.12, 0.26, "SelectArrow", "Left", y_offset=LEVEL_STAGE_Y, z=5)
    put("RightArrow", 0.72, 0.12, 0.26, "SelectArrow", "Right", y_offset=LEVEL_STAGE_Y, z=5)
    scene.add(Obj("LevelText", UI, components=[C.font("Level_Abyss1", view.text_at(0.0, -0.68), (1.1, 1.1), visible=False)]))
    scene.add(Obj("Music", DEFAULT, components=[C.music(MENU_MUSIC)]))
    return scene


def credits(assets):
    """A tilted crawl that recedes from in front of the camera, the logo in front
    of it, and a closing thank-you with fireworks."""
    scene = new_scene("Credits", assets)
    camera(scene)
    far = 600000
    pos, scale = view.full_screen(far)
    scene.add(Obj("Backdrop", DEFAULT, pos, scale, far, components=[C.graphics("BgAbyss")]))
    width = 20.0
    scene.add(Obj("credits", UI, (0.0, -12.0), (width, width / assets.aspect("credits")), -380000,
                  components=[C.graphics("credits")]))
    logo_w = 2.2
    scene.add(Obj("Logo", UI, (0.0, 0.0), (logo_w, logo_w / assets.aspect("Logo")), -195000,
                  components=[C.graphics("Logo", alpha=0.0)]))
    thanks_w = 14.0
    scene.add(Obj("Thankyou", UI, (0.0, 0.5), (thanks_w, thanks_w / assets.aspect("Thankyou")), -2300,
                  components=[C.graphics("Thankyou", alpha=0.0)]))
    colours = ((1.0, 0.5, 0.3, 1.0), (1.0, 1.0, 0.6, 1.0))
    scene.add(Obj("Environment", DEFAULT, (0.0, -9.0), (1.0, 1.0), -2200, components=[
        C.emitter("Spark", rate=4, period=0.06, life=(1.2, 2.0), size=(0.6, 1.2),
                  velocity=((-7.0, 8.0, 0.0), (7.0, 14.0, 0.0)), acceleration=((0.0, -7.0, 0.0), (0.0, -5.0, 0.0)),
                  start_colour=colours, end_colour=((0.3, 0.6, 1.0, 0.0), (1.0, 0.3, 0.8, 0.0)),
                  animate=(6.0, 10.0), animating=True, turn=(-90.0, 90.0))]))
    scene.add(Obj("CreditsScreen", DEFAULT, components=[C.plain("CreditsScreen")]))
    hint(scene, "CreditsHint", "Enter, Space or Esc: back to the menu", view.text_at(0.0, -0.93), 0.45)
    scene.add(Obj("Music", DEFAULT, components=[C.music("EndMusic")]))
    return scene


SCREENS = [splash, main_menu, options, tutorial, character_screen, credits]
