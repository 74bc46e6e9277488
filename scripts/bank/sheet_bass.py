"""Bass: mono lines first, each named sound a different instrument on the low strings."""

from voicing import *  # noqa: F401,F403
import fixed

# These lists name every parameter, defaults included, so each reads as a complete patch sheet.
FULL_LISTS = True

# A monophonic analogue bass: two saws at 16', a sub, a snappy filter envelope, dry.
MONO = base(voicemode=MONO, o1shape=SAW, o1oct=1, o2shape=SAW, o2oct=1, o2fine=5, oscmix=0.35, sub=0.45,
            cutoff=380, reso=0.2, fenv=0.45, fdrive=1.6, fkey=0.35, fvel=0.3, fa=0.003, fd=0.25, fsus=0.2,
            fr=0.2, aa=0.003, ad=0.2, asus=0.75, ar=0.12, udetune=0, bridge=0.42, age=0.35, lforate=5,
            echofb=0, rvbsize=0.35)

# Acid line: one oscillator, resonant, legato slides.
ACID = base(MONO, voicemode=LEGATO, o2on=0, oscmix=0, sub=0, glide=0.06, cutoff=300, reso=0.78,
            fenv=0.7, fd=0.22, fsus=0, fdrive=2.5, fvel=0.5, fkey=0.3, asus=0.85, ar=0.08)

# Wide detuned bass for the low end of modern tracks.
REESE = base(MONO, voicemode=LEGATO, uvoices=3, udetune=0.15, width=0.25, o2fine=18, oscmix=0.5,
             cutoff=700, reso=0.1, fenv=0.1, fd=0.5, fsus=0.6, asus=1, ar=0.18, lforate=0.25, lfocut=0.08,
             sub=0.35)

# Round, clean tones that sit under a mix.
ROUND = base(MONO, o1shape=TRI, o2shape=SINE, oscmix=0.2, sub=0.5, cutoff=320, reso=0.05, fenv=0.2,
             fd=0.3, fsus=0.4, fvel=0.2, asus=0.9, ar=0.15)

PRESETS = [
    fixed.MIMIRS_ROOT,
    P("Brokkr's Forge", MONO, voicemode=LEGATO, glide=0.04, o2oct=0, o2fine=-4, oscmix=0.4, sub=0.5,
      cutoff=280, reso=0.32, fenv=0.5, fd=0.35, fsus=0.15, fdrive=2.8, bridge=0.2, age=0.4, mojo=0.25),
    P("Skerry Pulse", MONO, voicemode=POLY, o1shape=PULSE, pwidth=0.25, o2on=0, oscmix=0, sub=0.6,
      cutoff=520, reso=0.15, fenv=0.35, fd=0.3, fsus=0.1, chorus=1, width=0.3, bridge=0.3, ar=0.2),
    P("Uppsala Oak", MONO, fmode=LP12, o2fine=9, oscmix=0.5, sub=0.3, cutoff=420, reso=0.25, fenv=0.4,
      fd=0.45, fsus=0.35, age=0.45, bridge=0.25, ar=0.18),
    P("Jotun Stomp", MONO, o1oct=0, o2shape=PULSE, o2oct=1, oscmix=0.45, sub=0.7, cutoff=220, fenv=0.6,
      fd=0.18, fsus=0.05, fdrive=4, mojo=0.4, fvel=0.45, ad=0.25, asus=0.6),
    P("Sub of Ymir", MONO, o1shape=SINE, o2on=0, oscmix=0, sub=0.55, cutoff=180, reso=0, fenv=0.1,
      fkey=0.5, fvel=0.1, asus=1, ar=0.15, bridge=0.5, age=0.2),
    P("Acid Runa", ACID, echodiv=2, echofb=0.3, echomix=0.12),
    P("Longship Keel", MONO, o1shape=PULSE, pwidth=0.15, o2shape=SAW, o2fine=7, oscmix=0.45, sub=0.3,
      cutoff=600, reso=0.2, fenv=0.4, fd=0.5, fsus=0.3, chorus=1, bridge=0.35, ar=0.2),
    P("Pluck of Ratatosk", MONO, voicemode=POLY, o2shape=PULSE, o2oct=2, oscmix=0.3, cutoff=350,
      fenv=0.65, fd=0.12, fsus=0, fvel=0.45, ad=0.28, asus=0, ar=0.1, sub=0.4, bridge=0.6),
    P("Rune Round", ROUND, o1shape=0.6, sub=0.6, cutoff=900, fvel=0.4, fenv=0.25, age=0.4, bridge=0.38),
    P("Moorland Peat", MONO, o2shape=PULSE, pwidth=0.2, crossmod=0.12, cutoff=420, reso=0.25, fenv=0.45,
      fd=0.35, age=0.5, bridge=0.28, oscmix=0.4, asus=0.5),
    P("Gungnir Growl", MONO, crossmod=0.35, fdrive=4.5, reso=0.45, cutoff=340, fenv=0.5, fd=0.4,
      fsus=0.3, lforate=3.5, lfocut=0.12, mojo=0.3, sub=0.35),
    P("Midgard Deep", MONO, o1oct=0, o2oct=1, o2fine=3, oscmix=0.3, sub=0.6, cutoff=230, fenv=0.3,
      fd=0.4, reso=0.15, asus=0.9),
    P("Jotun Acid", ACID, o1shape=PULSE, o1oct=1, reso=0.45, fdrive=5, mojo=0.25, cutoff=260, fenv=0.5,
      fd=0.3, sub=0.15, ad=0.15, asus=0.2, age=0.5),
    P("Glimmra Reese", REESE),
    P("Muspel Growl", MONO, fdrive=6, crossmod=0.25, lforate=6, lfocut=0.3, reso=0.4, cutoff=260,
      fenv=0.35, mojo=0.4, ad=0.15, asus=0.3, bridge=0.3),
    P("Draugr Depths", MONO, o1shape=SINE, o1oct=0, o2shape=SAW, o2oct=1, oscmix=0.45, noise=0.05,
      cutoff=140, reso=0.35, fenv=0.25, fd=0.6, age=0.8, bridge=0.1, sub=0.45, ar=0.3),
    P("Squelch Serpent", ACID, fmode=LP12, reso=0.7, fenv=0.6, fd=0.15, fvel=0.45, glide=0.08, cutoff=420,
      sub=0.3, fdrive=3, ad=0.15, asus=0.3),
    P("Yggdrasil Wobble", REESE, lfosync=1, lfodiv=1, lfocut=0.45, cutoff=300, reso=0.5, sub=0.5, fenv=0),
    P("Iron Fenrir", MONO, osync=1, o2oct=3, o2fine=30, o2shape=SAW, oscmix=0.55, fdrive=3.5, cutoff=900,
      reso=0.2, fenv=0.45, fd=0.2, sub=0.4, bridge=0.75, age=0.15),
    P("Nidhogg Prowl", MONO, fa=0.25, fd=0.8, fenv=0.5, cutoff=180, reso=0.4, fsus=0.3, sub=0.5,
      o2oct=0, o2fine=-3, lforate=0.4, lfopitch=0.01, age=0.6, ar=0.35),
    P("Ginnungagap", MONO, o1shape=SINE, o1oct=0, o2shape=TRI, o2oct=1, oscmix=0.4, noise=0.08,
      cutoff=200, fenv=0.2, ar=1.5, rvbmix=0.22, rvbsize=0.9, sub=0.4, age=0.5),
    P("Ashen Reese", REESE, uvoices=5, udetune=0.2, cutoff=450, fdrive=3, mojo=0.3, age=0.7, bridge=0.15),
    P("Ragnarok Scream", MONO, reso=0.7, fdrive=7, fenv=0.75, fd=0.4, cutoff=500, crossmod=0.3, mojo=0.5,
      fvel=0.4, sub=0.3),
    P("Pulse Warg", MONO, o1shape=0.9, pwidth=-0.3, o2shape=PULSE, cutoff=400, fenv=0.4, fd=0.2, fvel=0.1,
      sub=0.3, ad=0.2, asus=0.27, lfosync=1, lfodiv=0, lfocut=0.2, oscmix=0.3),
    P("Neuro Glimmra", REESE, crossmod=0.4, osync=1, o2oct=2, fdrive=5, lfosync=1, lfodiv=1, lfocut=0.4,
      fmode=LP12, reso=0.45, cutoff=600, sub=0.15, ad=0.12, asus=0.3, mojo=0.2),
    P("Twin Saga", MONO, o2shape=PULSE, o2oct=2, oscmix=0.5, o2fine=3, cutoff=320, fenv=0.4, fd=0.3, fvel=0.15,
      ad=0.15, asus=0.25),
    # The snarl is the drive and the resonance; a four-pole slope keeps it low and heavy.
    # The filter envelope reaches the cutoff as fast as it falls: a slightly longer fall keeps the
    # snarl's edge.
    P("Grendel Snarl", MONO, fdrive=5.5, reso=0.6, fenv=0.55, fd=0.16, crossmod=0.2, age=0.6,
      cutoff=240, sub=0.25, asus=0.22),
    # A pure sine: the low-pass follows the key fully and sits just above the fundamental, a level
    # control that leaves the tone as it is.
    P("Midgard Sub", ROUND, o1shape=SINE, oscmix=0, o2on=0, cutoff=70, fkey=1, fenv=0, sub=0.4, asus=0.7,
      bridge=0.8, age=0.05),
    P("R&B Pillow", ROUND, voicemode=LEGATO, glide=0.05, cutoff=300, fenv=0.15, aa=0.01, ar=0.3,
      bridge=0.4, age=0.3),
    P("House Foundation", MONO, voicemode=POLY, o1shape=PULSE, o2shape=SAW, oscmix=0.4, ad=0.15, asus=0.14,
      cutoff=300, fenv=0.35, fd=0.18, fsus=0.1, bridge=0.55, fvel=0.15),
    P("Glimmra Root", MONO, o2shape=PULSE, sub=0.45, mojo=0.2, cutoff=450, fenv=0.5, fd=0.28, bridge=0.5,
      chorus=1),
    P("Pop Round", ROUND, o1shape=TRI, o2on=0, oscmix=0, cutoff=300, fkey=0.5, fenv=0.25, fd=0.2, asus=0.35,
      bridge=0.7),
    # The kiss is a flash of cross-modulated partials that the envelope lets through at the onset,
    # then the tracked low-pass settles just above the fundamental.
    P("FM Kiss", ROUND, o1shape=SINE, o2shape=SINE, o2oct=2, o2fine=0, oscmix=0.25, crossmod=0.45,
      cutoff=35, fkey=1, fenv=0.3, fd=0.15, fvel=0.3, ad=0.6, asus=0.3, sub=0.15, bridge=0.7),
    P("Velvet Fingers", ROUND, o1shape=0.45, aa=0.004, ad=0.6, asus=0.3, ar=0.12, cutoff=950, sub=0.6, fenv=0.3,
      fd=0.15, fsus=0.2, fvel=0.4),
    P("Clean Machine", MONO, o2on=0, oscmix=0, bridge=0.9, age=0.02, cutoff=280, fkey=0.5, fenv=0.3, reso=0.1,
      fdrive=2, fvel=0.15, sub=0.2, ad=0.2, asus=0.25),
    P("Night Drive", MONO, voicemode=POLY, o2oct=2, o2fine=0, oscmix=0.3, cutoff=650, fenv=0.4, fd=0.15,
      asus=0.6, chorus=1, bridge=0.6),
    P("Sine Cathedral", ROUND, o1shape=SINE, o2shape=SINE, o2oct=2, o2fine=0, oscmix=0.2, cutoff=100, fkey=1,
      fenv=0, rvbmix=0.2, rvbsize=0.8, ar=0.8, sub=0.35),
    P("Tape Warmth", MONO, o2on=0, oscmix=0, mojo=0.35, age=0.6, bridge=0.15, cutoff=380, chorus=1,
      fdrive=2.2, sub=0.4),
]
