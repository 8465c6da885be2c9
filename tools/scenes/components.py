"""One constructor per component type, listing its keys in the order the type
reads and writes them. Engine types match the engine's field lists; behaviour
types list the keys their behaviours read (none for the behaviours that store
nothing)."""

from scn import Component

# --------------------------------------------------------------------------
# Engine components


def physics(mass=1.0, drag=0.99, kinematic=False, gravity=True, world=None, velocity=(0.0, 0.0)):
    """A body. Every physics block also carries the process-wide gravity and
    wind: the last block read sets them, so all blocks of a scene agree."""
    world = world or {"gravity": -9.8, "wind": 0.0}
    return Component("PhysicsComponent", [
        ("v2", "Acceleration", (0.0, 0.0)),
        ("v2", "Velocity", velocity),
        ("f", "Mass", mass),
        ("f", "InverseMass", 1.0 / mass),
        ("f", "Drag", drag),
        ("b", "IsKinematic", kinematic),
        ("b", "IsGravity", gravity),
        ("f", "Gravity", world["gravity"]),
        ("f", "Wind", world["wind"]),
    ])


def box(half=(0.5, 0.5), trigger=False, restitution=1.0, friction=1.0):
    return Component("BoxCollider", [
        ("b", "IsTrigger", trigger),
        ("f", "Restitution", restitution),
        ("f", "Friction", friction),
        ("v2", "HalfSize", half),
    ])


def circle(radius=1.0, trigger=False, restitution=1.0, friction=1.0):
    return Component("CircleCollider", [
        ("b", "IsTrigger", trigger),
        ("f", "Restitution", restitution),
        ("f", "Friction", friction),
        ("f", "Radius", radius),
    ])


def graphics(texture, clip="None", speed=0.0, playing=False, visible=True, alpha=1.0, circle_outline=False):
    """A sprite. Textures without clips name the clip "None". A circle collider
    added after the sprite turns its outline flag on when it is created, so an
    object with one writes the flag set."""
    return Component("GraphicsComponent", [
        ("b", "IsVisible", visible),
        ("s", "Texture", texture),
        ("b", "BoxCollider", False),
        ("b", "CircleCollider", circle_outline),
        ("s", "ClipName", clip),
        ("f", "AnimateSpeed", speed),
        ("b", "IsPlaying", playing),
        ("f", "Alpha", alpha),
    ])


def font(text, position, scale=(1.0, 1.0), color=(1.0, 1.0, 1.0, 1.0), visible=True, centred=True):
    return Component("FontComponent", [
        ("s", "Text", text),
        ("v4", "Color", color),
        ("v2", "Position", position),
        ("v2", "Scale", scale),
        ("b", "IsVisible", visible),
        ("i", "Alignment", 1 if centred else 0),
    ])


WHITE = (1.0, 1.0, 1.0, 1.0)


def emitter(clip="default", emitting=False, rate=1, period=0.01, life=(0.5, 1.0), size=(0.5, 1.0),
            velocity=((-1.0, -1.0, -1.0), (1.0, 1.0, 1.0)), acceleration=((0.0, 0.0, 0.0), (0.0, 0.0, 0.0)),
            start_colour=(WHITE, WHITE), end_colour=(WHITE, WHITE), animate=(0.0, 0.0), animating=False,
            turn=(0.0, 0.0), size_change=0.0, parenting=False, use_transform=True, position=(0.0, 0.0, 0.0)):
    """A particle emitter; each pair is a (min, max) range of a new particle."""
    return Component("ParticleEmitter", [
        ("b", "Emitting", emitting),
        ("b", "Parenting", parenting),
        ("v3", "Position", position),
        ("v3", "Velocity", (0.0, 0.0, 0.0)),
        ("i", "Emissionrate", rate),
        ("f", "Emissionperiod", period),
        ("b", "Animating", animating),
        ("b", "UseTransform", use_transform),
        ("s", "clipname", clip),
        ("f", "ParticleSizeChange", size_change),
        ("v3", "MinparticleAcceleration", acceleration[0]),
        ("v3", "MaxparticleAcceleration", acceleration[1]),
        ("f", "MinparticleAnimatespeed", animate[0]),
        ("f", "MaxparticleAnimatespeed", animate[1]),
        ("v4", "MinminparticleColor", start_colour[0]),
        ("v4", "MaxminparticleColor", start_colour[1]),
        ("v4", "MinmaxparticleColor", end_colour[0]),
        ("v4", "MaxmaxparticleColor", end_colour[1]),
        ("f", "Minparticlelife", life[0]),
        ("f", "Maxparticlelife", life[1]),
        ("f", "Minparticlesize", size[0]),
        ("f", "Maxparticlesize", size[1]),
        ("v3", "MinparticleVelocity", velocity[0]),
        ("v3", "MaxparticleVelocity", velocity[1]),
        ("f", "MinDegreeChange", turn[0]),
        ("f", "MaxDegreeChange", turn[1]),
    ])


def camera(position=(0.0, 0.0, -22.0)):
    """The game camera: looking along +z with the default frame."""
    return Component("TarnCamera", [
        ("v3", "Position", position),
        ("f", "Radius", 1.0),
        ("v3", "UpVector", (0.0, 1.0, 0.0)),
        ("v3", "ViewDirection", (0.0, 0.0, 1.0)),
        ("v3", "RightVector", (1.0, 0.0, 0.0)),
        ("b", "IsSpherical", False),
        ("f", "Movespeed", 0.1),
        ("f", "Rotatespeed", 1.0),
        ("v3", "Focuspoint", (0.0, 0.0, 0.0)),
        ("f", "RTangentTheta", 0.0),
    ])


def audio(name, playing=False, looping=False, bgm=False, volume=1.0):
    return Component("AudioComponent", [
        ("b", "IsMuted", False),
        ("b", "IsPlaying", playing),
        ("b", "IsLooping", looping),
        ("s", "AudioName", name),
        ("f", "AudioVolume", volume),
        ("b", "IsBGM", bgm),
    ])


def music(name):
    """Looping background music that starts with the scene."""
    return audio(name, playing=True, looping=True, bgm=True)


def ui(position, scale):
    return Component("UIComponent", [("v2", "UIPosition", position), ("v2", "UIScale", scale)])


# --------------------------------------------------------------------------
# Behaviours


def plain(type_name):
    """A behaviour that stores nothing: its block is the header alone."""
    return Component(type_name)


def player_controller(klass, jump_height=7.5, run_speed=80.0, shoot_range=15.0):
    return Component("PlayerController", [
        ("i", "Class", klass),
        ("s", "Ball", "Ball"),
        ("u", "Jump", 0x1000),
        ("u", "Snatch", 0x2000),
        ("f", "JumpHeight", jump_height),
        ("f", "RunSpeed", run_speed),
        ("f", "ShootRange", shoot_range),
    ])


def level_behaviour(shake_timer, shake_intensity):
    return Component("LevelBehaviour", [("f", "shakeTimer", shake_timer), ("f", "shakeIntensity", shake_intensity)])


def camera_behaviour(chasing=False):
    return Component("CameraBehaviour", [("b", "IsChasing", chasing)])


def switch(target):
    return Component("Switch", [("s", "SwitchTarget", target)])


def widget(type_name, action, shown):
    """UIButton, UICheckBox or UISlider: the named event or property it drives."""
    return Component(type_name, [("s", "Action", action), ("b", "ShowUi", shown)])


def menu(type_name, horizontal=False):
    """MainMenu, OptionsMenu, PauseMenu or EndStats."""
    return Component(type_name, [("b", "IsHorizontal", horizontal)])


def quit_menu(other_menu, horizontal=True):
    return Component("QuitMenu", [("b", "IsHorizontal", horizontal), ("s", "OtherMenu", other_menu)])


def splash_screen(steps, play_animation):
    return Component("SplashScreen", [("f", "Steps", steps), ("b", "PlayAnimation", play_animation)])
