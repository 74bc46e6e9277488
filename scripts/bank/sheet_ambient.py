"""Ambient: slow, evolving beds that live in the hall and echo, and drift in tuning."""

from voicing import *  # noqa: F401,F403

# These lists name every parameter, defaults included, so each reads as a complete patch sheet.
FULL_LISTS = True

# A slow bed: wide unison, long envelopes, a creeping filter LFO, breath, big reverb and echo.
BED = base(o1shape=TRISAW, o2shape=SAW, o2fine=11, oscmix=0.45, sub=0.1, uvoices=5, udetune=0.3, width=1,
           cutoff=1200, reso=0.15, fenv=0.2, fa=3, fd=4, fsus=0.6, fr=5, fkey=0.2, fvel=0.15, aa=2.5,
           ad=3, asus=0.9, ar=5.5, lforate=0.07, lfocut=0.25, lfopitch=0.004, bloom=0.6, settle=5,
           breath=0.35, chorus=1, bridge=0.5, age=0.45, rvbsize=0.95, rvbmix=0.42, echodiv=5, echofb=0.55,
           echomix=0.15)

PRESETS = [
    # The deep beds carry their weight in the oscillators rather than the sub, in three copies.
    P("Ginnungagap Drift", BED, o1oct=1, o2oct=2, sub=0.08, uvoices=3, cutoff=1600, noise=0.04, lforate=0.05, lfocut=0.35,
      bridge=0.3),
    P("Glimmra Aurora", BED, o1shape=SAW, sub=0.05, uvoices=5, udetune=0.26, cutoff=2600, chorus=3, bloom=0.7),
    P("Well of Urd 2", BED, o1shape=SINE, o2shape=TRI, o2oct=3, o2fine=0, bloom=0.95, settle=6, cutoff=2500,
      echodiv=4, echofb=0.65, echomix=0.2),
    P("Frostmarrow", BED, o1shape=NARROW, o2shape=PULSE, pwidth=0.2, cutoff=1600, bridge=0.85, age=0.1,
      noise=0.05, fmode=LP12, reso=0.3, fdrive=2, sub=0),
    P("Mimir's Whisper", BED, o1shape=SINE, noise=0.12, fmode=LP12, reso=0.4, cutoff=1100, breath=0.5,
      lforate=0.11, lfocut=0.4),
    P("Luminous Fathom", BED, o1oct=1, o2oct=3, o2fine=4, sub=0.08, uvoices=3, cutoff=2000, reso=0.35, lforate=0.05, lfocut=0.45,
      echodiv=5, echofb=0.7, echomix=0.2),
    P("Helheim Mist", BED, o1shape=SAW, o2shape=SAW, o2fine=-23, sub=0.05, uvoices=3, cutoff=900, noise=0.08, age=0.9, bridge=0.05,
      mojo=0.1, ringmod=0.1),
    P("Yggdrasil Hum", BED, o1shape=SINE, o2shape=SINE, o1oct=1, o2oct=2, o2fine=2, oscmix=0.5, sub=0.1,
      uvoices=3, udetune=0.1, cutoff=700, bloom=0.8, settle=7),
    P("Static Nebula", BED, noise=0.15, reso=0.35, fmode=LP12, cutoff=2400, lforate=0.2, lfocut=0.5,
      crossmod=0.12),
    P("Vanaheim Glow", BED, o1shape=TRI, o2shape=TRI, o2oct=3, o2fine=5, uvoices=3, cutoff=2200, bloom=0.9, chorus=2,
      mojo=0.1, age=0.35),
    P("Breath of Embla", BED, o1shape=SINE, noise=0.09, breath=0.6, cutoff=1800, fmode=LP12, aa=3.5,
      lfopitch=0.01),
    P("Aurora Over Glimmra", BED, o1shape=PULSE, o2shape=SAW, uvoices=7, cutoff=1500, lforate=0.09,
      lfocut=0.3, rvbmix=0.48, bridge=0.7),
    P("Hall of Echoes", BED, aa=0.05, ad=2.5, asus=0.4, fa=0.05, fenv=0.35, cutoff=1400, echodiv=3,
      echofb=0.7, echomix=0.28, rvbmix=0.35, uvoices=3, sub=0.05),
    P("Mist of Niflheim", BED, o1shape=TRI, sub=0.05, uvoices=3, noise=0.1, cutoff=1300, lforate=0.06, lfocut=0.3, age=0.6,
      bridge=0.35, breath=0.45, rvbmix=0.46),
]
