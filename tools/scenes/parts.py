"""The parts every level shares: the arena's frame, the players, the ball, the
hoop, the interface texts, the effects, the pause and quit menus and the end
screen. Each function adds its objects to a scene in a fixed order: pool order
decides which object a name lookup finds first and which behaviour instance
binds to which player."""

import components as C
import view
from scn import GameObject as Obj, DEFAULT, PLAYER, BALL, HOOP, PLATFORM, SWITCHES, WALL, UI, DIAPER

# --------------------------------------------------------------------------
# The arena: ground strip at y = -8, walls at x = +-15.4, a ceiling just above
# the view so a high throw bounces back instead of leaving over a wall.

GROUND_Y, GROUND_H, GROUND_W = -8.0, 2.1, 32.4
GROUND_TOP = GROUND_Y + GROUND_H / 2
WALL_X, WALL_W, WALL_TILE = 15.4, 1.6, 12.8
WALL_BOTTOM = -9.2
CEILING_BOTTOM, CEILING_H = 9.1, 2.0
PLATFORM_H = 1.2
SURFACE = {"restitution": 0.5, "friction": 0.4}

# Players: the character sheets' frames at 2.1 units show one texel per pixel at
# 1920 x 1080; the collider fills the frame's height (the feet stand on it) and a
# body's width.
PLAYER_SCALE = 2.1
PLAYER_HALF = (0.22, 0.5)
PLAYER_MASS, PLAYER_DRAG = 1.5, 0.5
PLAYER_START_X = 11.0
PLAYER_Y = GROUND_TOP + PLAYER_SCALE * PLAYER_HALF[1]
BALL_SCALE, BALL_RADIUS = 0.8, 0.85
HOOP_SCALE, HOOP_HALF = 2.7, (0.28, 0.15)
SWITCH_SCALE = 1.5
PARKED = (20.0, 20.0)
MINI_INDICATORS = 8

# Drawing order (larger is farther back).
Z_BACKGROUND, Z_AMBIENCE, Z_SPAWN, Z_PLATFORM, Z_GROUND, Z_WALL, Z_SWITCH, Z_HOOP = 400, 300, 30, 12, 11, 10, 8, 6
Z_PLAYER1, Z_PLAYER2, Z_DIAPER, Z_BALL, Z_TAG, Z_GLOVE, Z_INDICATOR, Z_EFFECT = -2, -3, -4, -5, -6, -7, -8, -9
Z_PANEL, Z_FIGURE, Z_PROMPT, Z_HELP = -1000, -1100, -1500, -2000

RED, CYAN = (1.0, 0.32, 0.32, 1.0), (0.35, 0.8, 1.0, 1.0)


def main_camera(scene, name="MainCamera"):
    """The game camera; its behaviour only chases when told to."""
    scene.add(Obj(name, DEFAULT, components=[C.camera(), C.camera_behaviour(False)]))


def surface_box():
    return C.box(restitution=SURFACE["restitution"], friction=SURFACE["friction"])


def arena(scene, theme, platforms):
    bg_pos, bg_scale = view.full_screen(Z_BACKGROUND)
    scene.add(Obj("Background", DEFAULT, bg_pos, bg_scale, Z_BACKGROUND, components=[C.graphics(theme.background)]))
    scene.add(Obj("Ground", PLATFORM, (0.0, GROUND_Y), (GROUND_W, GROUND_H), Z_GROUND,
                  components=[C.graphics(theme.ground), surface_box()]))
    for side, name in ((-1, "Left"), (1, "Right")):
        for i in range(2):
            y = WALL_BOTTOM + WALL_TILE * (i + 0.5)
            scene.add(Obj("Wall%s%d" % (name, i + 1), WALL, (side * WALL_X, y), (WALL_W, WALL_TILE), Z_WALL,
                          components=[C.graphics(theme.wall), surface_box()]))
    scene.add(Obj("Ceiling", WALL, (0.0, CEILING_BOTTOM + CEILING_H / 2), (GROUND_W, CEILING_H), 0,
                  components=[surface_box()]))
    for i, (x, y, width) in enumerate(platforms):
        texture = theme.platform if width > 5 else theme.platform_short
        scene.add(Obj("Platform%d" % (i + 1), PLATFORM, (x, y), (width, PLATFORM_H), Z_PLATFORM,
                      components=[C.graphics(texture), surface_box()]))


def switches(scene, places):
    """Levers standing on a surface: (x, surface top, target object)."""
    for i, (x, top, target) in enumerate(places):
        scene.add(Obj("Switch%d" % (i + 1), SWITCHES, (x, top + SWITCH_SCALE / 2), (SWITCH_SCALE, SWITCH_SCALE), Z_SWITCH,
                      components=[C.graphics("Switch", "idle", 8.0, True), C.box(trigger=True), C.switch(target)]))


# --------------------------------------------------------------------------
# Players, ball, hoop


def dust():
    grey = ((0.75, 0.7, 0.65, 0.9), (0.95, 0.92, 0.88, 1.0))
    return C.emitter("Smoke", rate=10, life=(0.3, 0.6), size=(0.6, 1.2), velocity=((-1.5, 0.2, 0.0), (1.5, 1.2, 0.0)),
                     start_colour=grey, end_colour=((0.8, 0.8, 0.8, 0.0), (1.0, 1.0, 1.0, 0.0)),
                     animate=(10.0, 14.0), animating=True, size_change=0.4)


def players(scene, world, classes=(1, 2)):
    textures = {1: "AuntieAni", 2: "GrannyAni", 3: "MolemanAni", 4: "FishermanAni", 5: "ScarletAni",
                6: "DischargeAni", 7: "AlpacaAni", 8: "OPManAni"}
    for index, (klass, side, z) in enumerate(((classes[0], -1, Z_PLAYER1), (classes[1], 1, Z_PLAYER2))):
        scene.add(Obj("Player%d" % (index + 1), PLAYER, (side * PLAYER_START_X, PLAYER_Y),
                      (-side * PLAYER_SCALE, PLAYER_SCALE), z, components=[
                          C.graphics(textures[klass], "idle", 10.0, True),
                          C.physics(PLAYER_MASS, PLAYER_DRAG, world=world),
                          C.box(PLAYER_HALF, restitution=0.0, friction=0.2),
                          C.audio("Jump"),
                          dust(),
                          C.player_controller(klass)]))


def ball(scene, world, at):
    """The ball, where the hoop drops it after a score: 1.5 below the hoop's first
    place. A match parks it during the countdown and then throws it in itself."""
    scene.add(Obj("Ball", BALL, at, (BALL_SCALE, BALL_SCALE), Z_BALL, components=[
        C.graphics("Ball", circle_outline=True),
        C.physics(0.5, 0.1, world=world),
        C.circle(BALL_RADIUS, restitution=0.8, friction=0.2),
        C.audio("BallImpact"),
        C.emitter("Spark", rate=30, life=(0.25, 0.5), size=(0.5, 0.9), velocity=((-3.0, -3.0, 0.0), (3.0, 3.0, 0.0)),
                  end_colour=((1.0, 1.0, 1.0, 0.0), (1.0, 1.0, 1.0, 0.0)), size_change=-0.3),
        C.plain("BallComponent")]))


def hoop(scene, spawns):
    """The hoop starts on the first spawn; "SpawnPoint" markers show in an editor
    and are hidden while a match runs."""
    gold = ((1.0, 0.85, 0.3, 1.0), (1.0, 1.0, 0.8, 1.0))
    scene.add(Obj("Hoop", HOOP, spawns[0], (HOOP_SCALE, HOOP_SCALE), Z_HOOP, components=[
        C.graphics("Hoop", "idle", 10.0, True),
        C.box(HOOP_HALF, restitution=0.6, friction=0.5),
        C.audio("Score"),
        C.emitter("Basket1", rate=12, life=(1.0, 1.6), size=(1.0, 1.6), velocity=((-4.0, 2.0, 0.0), (4.0, 7.0, 0.0)),
                  acceleration=((0.0, -9.0, 0.0), (0.0, -7.0, 0.0)), start_colour=gold,
                  end_colour=((1.0, 1.0, 1.0, 0.0), (1.0, 1.0, 1.0, 0.0)), animate=(10.0, 16.0), animating=True,
                  turn=(-90.0, 90.0)),
        C.plain("HoopBehaviour")]))
    scene.add(Obj("HoopUnder", DEFAULT, (spawns[0][0], spawns[0][1] - 0.4), (1.0, 1.0), Z_HOOP,
                  components=[C.audio("Ownage"), C.plain("HoopColliderBehaviour")]))
    for x, y in spawns:
        scene.add(Obj("SpawnPoint", DEFAULT, (x, y), (1.0, 1.0), Z_SPAWN, components=[C.graphics("SpawnMarker")]))


# --------------------------------------------------------------------------
# Effects and the small gameplay pieces


def effects(scene, theme, world):
    scene.add(Obj("BrawlEff", DEFAULT, PARKED, (2.0, 2.0), Z_EFFECT,
                  components=[C.graphics("BashAni", "pow", 30.0, False, visible=False)]))
    scene.add(Obj("LuckyEff", DEFAULT, PARKED, (4.0, 2.0), Z_EFFECT,
                  components=[C.graphics("LuckyAni", "lucky", 12.0, False, visible=False), C.audio("LUCKY")]))
    scene.add(Obj("EnviromentEmitter", DEFAULT, theme.ambience_at, (1.0, 1.0), Z_AMBIENCE, components=[theme.ambience]))
    for _ in range(MINI_INDICATORS):
        scene.add(Obj("MiniIndicator", DEFAULT, PARKED, (0.3, 0.3), Z_INDICATOR,
                      components=[C.graphics("AimDot", visible=False)]))
    for i in (1, 2):
        scene.add(Obj("Diaper%d" % i, DIAPER, PARKED, (0.7, 1.0), Z_DIAPER, components=[
            C.graphics("AlpacaPunch", "spin", 12.0, True),
            C.physics(0.5, 0.2, kinematic=True, world=world),
            C.box(restitution=0.3, friction=0.5),
            C.audio("AlpacaSound")]))
    for i in (1, 2):
        scene.add(Obj("BallIndicator%d" % i, DEFAULT, PARKED, (0.9, 0.9), Z_INDICATOR,
                      components=[C.graphics("BallIndicator", "idle", 12.0, True, visible=False), C.plain("BallIndicator")]))
    for i, glove in ((1, "RedGlove"), (2, "BlueGlove")):
        scene.add(Obj("PunchIndicator%d" % i, DEFAULT, PARKED, (0.9, 0.9), Z_GLOVE,
                      components=[C.graphics(glove, visible=False), C.audio("PunchWhoosh"), C.plain("PunchIndicator")]))
    puff = ((0.9, 0.9, 0.9, 0.8), (1.0, 1.0, 1.0, 0.9))
    for i, side in ((1, -1), (2, 1)):
        scene.add(Obj("PlayerName%d" % i, DEFAULT, (side * PLAYER_START_X, PLAYER_Y - 0.8), (2.1, 0.8), Z_TAG, components=[
            C.graphics("PlayerTag%d" % i, "gauge"),
            C.emitter("Cloud", period=0.08, life=(0.25, 0.45), size=(0.4, 0.7), velocity=((-0.5, -0.5, 0.0), (0.5, 0.2, 0.0)),
                      start_colour=puff, end_colour=((1.0, 1.0, 1.0, 0.0), (1.0, 1.0, 1.0, 0.0))),
            C.plain("PlayerName")]))


# --------------------------------------------------------------------------
# Interface: match texts and the level's sounds


def interface(scene, theme):
    stars = lambda colour: C.emitter("Star", rate=25, life=(0.4, 0.8), size=(0.8, 1.4),
                                     velocity=((-4.0, -4.0, 0.0), (4.0, 4.0, 0.0)), start_colour=(colour, (1.0, 1.0, 1.0, 1.0)),
                                     end_colour=((1.0, 1.0, 1.0, 0.0), (1.0, 1.0, 1.0, 0.0)), turn=(-180.0, 180.0))
    scene.add(Obj("TimerText", UI, components=[C.font("3:00", (0.5, 0.06), (1.3, 1.3))]))
    scene.add(Obj("ScoreText1", UI, components=[C.font("00", (0.12, 0.06), (1.5, 1.5), RED), stars(RED)]))
    scene.add(Obj("ScoreText2", UI, components=[C.font("00", (0.88, 0.06), (1.5, 1.5), CYAN), stars(CYAN)]))
    scene.add(Obj("WinText", UI, components=[C.font("5", (0.5, 0.42), (5.0, 5.0), (1.0, 0.0, 0.0, 1.0))]))
    scene.add(Obj("ModifierText", UI, components=[C.font("Player 1 x1", (0.5, 0.17), (1.0, 1.0), visible=False)]))
    scene.add(Obj("TimerBar", UI, components=[C.audio("TimeExtend")]))
    scene.add(Obj("Countdown", DEFAULT, components=[C.audio("Countdown")]))
    scene.add(Obj("Cheer", DEFAULT, components=[C.audio("Cheer")]))
    scene.add(Obj("Music", DEFAULT, components=[C.music(theme.music)]))


# --------------------------------------------------------------------------
# Menus inside a level


def button(scene, name, texture, action, position, height, shown=False):
    scale = view.ui_size(scene.assets, texture, height)
    scene.add(Obj(name, UI, components=[C.graphics(texture, visible=shown), C.ui(position, scale),
                                        C.widget("UIButton", action, shown)]))


def panel(scene, name, texture, position, height, z, extra=(), shown=False):
    """A world sprite behind widgets that covers the screen box a UI picture of
    that height would."""
    w, h = view.ui_size(scene.assets, texture, height)
    pos, scale = view.screen_box(position[0], position[1], w, h, z)
    return scene.add(Obj(name, UI, pos, scale, z, components=[C.graphics(texture, visible=shown)] + list(extra)))


INDICATOR_HEIGHT = 0.16


def indicator(scene, shown=False):
    scene.add(Obj("MenuIndicator", UI, components=[
        C.graphics("MenuIndicator", "idle", 10.0, True, visible=shown),
        C.ui((0.0, 0.0), view.ui_size(scene.assets, "MenuIndicator", INDICATOR_HEIGHT))]))


def how_to_play(scene):
    panel(scene, "HowToPlay", "HowToPlayPanel", (0.0, 0.0), 1.74, Z_HELP)


def quit_prompt(scene, other_menu, shown=False):
    """The quit prompt: "No" returns to `other_menu`, "Yes" quits."""
    panel(scene, "QuitMenu", "QuitPrompt", (0.0, 0.0), 0.9, Z_PROMPT,
          extra=[C.audio("Selection"), C.quit_menu(other_menu)], shown=shown)
    button(scene, "QuitNoButton", "ButtonNo", "CancelQuit", (-0.26, -0.2), 0.16, shown)
    button(scene, "QuitYesButton", "ButtonYes", "QuitGame", (0.26, -0.2), 0.16, shown)


def pause_menu(scene):
    # Below the timer text, which is drawn over every sprite.
    panel(scene, "PauseMenu", "PausePanel", (0.0, -0.05), 1.6, Z_PANEL, extra=[C.audio("Selection"), C.menu("PauseMenu")])
    for i, (name, texture, action) in enumerate((("ButtonResume", "ButtonResume", "Resume"),
                                                ("ButtonMenu", "ButtonMainMenu", "LoadLevelMainMenu"),
                                                ("ButtonHowToPlay", "ButtonHowToPlay", "ToggleHowToPlay"),
                                                ("QuitGameButton", "ButtonQuit", "PromptQuit"))):
        button(scene, name, texture, action, (0.0, 0.25 - 0.27 * i), 0.2)


# The end-of-match panel: a world sprite filling this screen box (UI units).
END_PANEL_AT, END_PANEL_HEIGHT = (0.0, 0.06), 1.5
# Rows of the panel's picture, as fractions of its height from the top.
END_BANNER_ROW, END_ROWS = 0.16, (0.33, 0.44, 0.55, 0.66, 0.77)
# The players' columns (fraction of the panel's width) and their podiums' tops.
END_COLUMNS, END_PODIUM_TOP = (165 / 1280, 1115 / 1280), 558 / 800


def end_screen(scene, level_name):
    w, h = view.ui_size(scene.assets, "EndStatsPanel", END_PANEL_HEIGHT)
    cx, cy = END_PANEL_AT
    top = cy + h / 2

    def row_text(name, text, row, scale):
        scene.add(Obj(name, UI, components=[C.font(text, view.text_at(cx, top - row * h), scale, visible=False)]))

    scene.add(Obj("EndStats", UI, components=[C.audio("Selection"), C.menu("EndStats", horizontal=True)]))
    panel(scene, "EndStatsGfx", "EndStatsPanel", END_PANEL_AT, END_PANEL_HEIGHT, Z_PANEL)
    # A draw leaves the banner's text as it is, so it reads as a draw; the rows are
    # filled in when the match ends.
    row_text("EndGameWinText", "It's a draw!", END_BANNER_ROW, (1.0, 1.0))
    rows = (("EndScoreText", "0 - Score - 0"), ("EndShotText", "0 - Shots Made - 0"), ("EndSnatchText", "0 - Snatches - 0"),
            ("EndMultiText", "50 - Possession - 50"), ("EndPossessText", "0 - Max Multi - 0"))
    for (name, text), row in zip(rows, END_ROWS):
        row_text(name, text, row, (0.7, 0.7))
    # The figures stand on the podiums in world space, so the winner can hop.
    figure = 3.4
    for i, (column, texture) in enumerate(zip(END_COLUMNS, ("AuntieAni", "GrannyAni"))):
        ux = cx - w / 2 + column * w
        uy = top - END_PODIUM_TOP * h
        feet = view.screen_point(ux, uy, Z_FIGURE)
        scale = (figure if i == 0 else -figure, figure)
        scene.add(Obj("player%dAni" % (i + 1), UI, (feet[0], feet[1] + figure * (122 / 128 - 0.5)), scale, Z_FIGURE,
                      components=[C.graphics(texture, "idle", 10.0, True, visible=False)]))
    button(scene, "MainMenuButton", "ButtonMainMenu", "LoadLevelMainMenu", (-0.3, -0.83), 0.2)
    button(scene, "ReplayButton", "ButtonReplay", "LoadLevel" + level_name, (0.3, -0.83), 0.2)
