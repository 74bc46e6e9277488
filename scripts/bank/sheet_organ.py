"""Organ: tonewheels, combo organs and pipes. Instant keys, full sustain, vibrato and chorus."""

from voicing import *  # noqa: F401,F403
import fixed

# Tonewheel: sines in octaves (the drawbars), full sustain, the scanner's chorus. The amplifier
# peaks for a few milliseconds before it settles: the key click.
TONEWHEEL = base(o1shape=SINE, o1oct=2, o2shape=SINE, o2oct=3, o2fine=0, oscmix=0.45, sub=0.35,
                 cutoff=6000, reso=0.05, fenv=0.1, fa=0.001, fd=0.05, fsus=0.8, fr=0.05, fkey=0.3, fvel=0,
                 aa=0.002, ad=0.006, asus=1, ar=0.06, lforate=6.5, lfopitch=0.008, chorus=2, bridge=0.35,
                 age=0.4, rvbsize=0.55, rvbmix=0.12, echofb=0)

# Combo organ: thin pulse or square tones, bright, with vibrato.
COMBO = base(TONEWHEEL, o1shape=PULSE, o2shape=NARROW, oscmix=0.35, sub=0.1, cutoff=3500, fmode=LP12,
             lforate=6, lfopitch=0.014, chorus=0, bridge=0.25, age=0.5)

# Pipe organ: ranks of flue and reed tones, a short chiff as the pipes speak, a big room,
# pure-interval chords.
PIPE = base(TONEWHEEL, o1shape=TRI, o2shape=PULSE, o1oct=1, o2oct=2, oscmix=0.4, sub=0.2, cutoff=2500,
            aa=0.004, ad=0.08, ar=0.4, lfopitch=0, chorus=0, bloom=0.6, settle=1.5, rvbmix=0.3, rvbsize=0.95)

PRESETS = [
    P("Gospel Tonewheel", TONEWHEEL, o2oct=4, oscmix=0.4, sub=0.4, mojo=0.25, lfopitch=0.01, chorus=3),
    P("Smoke and Thunder", TONEWHEEL, o1shape=0.2, fdrive=3.5, mojo=0.45, cutoff=4000, age=0.6, bridge=0.2),
    P("Percussion Third", TONEWHEEL, o2oct=3, o2fine=2, oscmix=0.5, fenv=0.5, fd=0.25, fsus=0.3,
      cutoff=1800, ad=0.5, asus=0.8),
    P("Midnight Drawbars", TONEWHEEL, o2oct=2, oscmix=0.3, sub=0.5, cutoff=2500, rvbmix=0.2, chorus=1),
    P("Full Registration", TONEWHEEL, o1oct=1, o2oct=4, oscmix=0.5, uvoices=3, udetune=0.03, width=0.5,
      sub=0.25, cutoff=8000, mojo=0.15),
    P("Cathedral Bloom", PIPE, bloom=0.9, settle=2.5, rvbmix=0.4, rvbsize=1, aa=0.15, asus=0.3),
    P("Purple Stab", TONEWHEEL, fdrive=4, mojo=0.5, o2oct=3, ad=0.3, asus=0.7, cutoff=3500, age=0.5,
      bridge=0.15, chorus=3),
    P("Breath of the Choir", PIPE, o1shape=TRISAW, o2shape=TRI, fmode=LP12, reso=0.3, cutoff=1600,
      noise=0.03, breath=0.3, aa=0.3, ar=0.8),
    P("Pedal Runes", PIPE, o1oct=0, o2oct=1, sub=0.3, cutoff=900, oscmix=0.3, aa=0.1),
    P("Vintage Whirlwind", TONEWHEEL, lforate=7, lfocut=0.12, chorus=3, age=0.7, bridge=0.1, mojo=0.2),
    P("Lantern Combo Ghost", COMBO, o1shape=NARROW, o2shape=PULSE, o2oct=2, cutoff=2800, lfopitch=0.018,
      lforate=5.6, rvbmix=0.22),
    P("Saltmarsh Reed", COMBO, o1shape=0.9, pwidth=0.15, fmode=LP12, cutoff=3000, reso=0.1,
      lfopitch=0.016, lforate=6.8, asus=0.26),
    P("Glimmra Combo Bright", COMBO, o2oct=4, cutoff=1800, bridge=0.6, age=0.2, chorus=1, asus=0.28),
    P("Sixties Thin Line", COMBO, o2on=0, oscmix=0, o1shape=NARROW, fmode=BP12, cutoff=1500, reso=0.2,
      age=0.65, bridge=0.1),
    fixed.RUNES_OF_MARROWICK,
    P("Full Draw Grit", TONEWHEEL, o1oct=1, o2oct=3, oscmix=0.55, sub=0.5, fdrive=5, mojo=0.4, cutoff=5000,
      chorus=3),
    P("Chapel of the Bridge", PIPE, o1shape=SINE, o2shape=TRI, o1oct=2, o2oct=3, bloom=0.8, settle=3,
      rvbmix=0.34, bridge=0.5, age=0.3, asus=0.25, cutoff=1500),
    P("Barrow Whisper", COMBO, o1shape=TRI, o2shape=PULSE, cutoff=1200, fmode=LP24, lfopitch=0.01,
      age=0.75, bridge=0.05, noise=0.01),
    P("Yggdrasil Percussion", TONEWHEEL, o2oct=4, fenv=0.45, fd=0.18, fsus=0.2, cutoff=1500, ad=0.4,
      asus=0.75, bloom=0.5, settle=1, rvbmix=0.2),
    P("Feast Hall Overtone", COMBO, o2oct=3, o2fine=0, ringmod=0.12, cutoff=3000, fdrive=2.5, mojo=0.2,
      asus=0.3),
    P("Midnight Combo Swell", COMBO, aa=0.35, ar=0.5, fa=0.4, fenv=0.3, cutoff=1150, lfopitch=0.012,
      rvbmix=0.26, chorus=1, asus=0.3),
]
