"""Bells: struck metal and glass. Inharmonic partials from ring and cross modulation, long rings."""

from voicing import *  # noqa: F401,F403

# A struck bell: sine body, a detuned upper partial ring-modulated in, long decay, a hall. Three
# copies a couple of cents apart give the slow beating of a real bell's paired partials.
BELL = base(o1shape=SINE, o2shape=SINE, o2oct=4, o2fine=-14, oscmix=0.35, ringmod=0.35, sub=0,
            uvoices=3, udetune=0.04, width=0.6,
            cutoff=4500, reso=0.05, fenv=0.15, fa=0.001, fd=0.3, fsus=0.3, fr=1, fkey=0.5, fvel=0.35,
            aa=0.001, ad=2.5, asus=0, ar=2, bridge=0.7, age=0.2, rvbsize=0.85, rvbmix=0.26, echofb=0,
            bloom=0.4, settle=0.8)

# Mallets and music boxes: brighter, shorter, the partials closer to harmonic, one plain copy.
MALLET = base(BELL, uvoices=1, udetune=0.3, width=0, ringmod=0.15, o2fine=0, oscmix=0.25, ad=0.9, ar=0.8, cutoff=3500, rvbmix=0.2)

# Frequency-modulated tones: cross modulation gives the metallic bite, one plain copy.
FM = base(BELL, uvoices=1, udetune=0.3, width=0, ringmod=0, crossmod=0.45, o2oct=3, o2fine=0, oscmix=0.3, cutoff=6000, fvel=0.4)

PRESETS = [
    P("Glimmra Bell", BELL),
    P("Glass Cathedral 2", BELL, o2fine=7, ringmod=0.25, rvbmix=0.32, rvbsize=1, ad=1.5, ar=1.5, bloom=0.7),
    # Two frosted copies a cent apart, a short plate ring.
    P("Frost Celesta", MALLET, o1oct=3, o2oct=4, cutoff=3500, ad=0.6, ar=0.5, bridge=0.85, uvoices=2,
      udetune=0.025, width=0.5),
    P("Yggdrasil Chimes", BELL, o2fine=27, uvoices=3, udetune=0.05, width=0.9, ad=3, bloom=0.8, settle=1.5,
      rvbmix=0.32),
    P("FM Dream Mallet", FM, ad=1.2, ar=1, chorus=1, rvbmix=0.22),
    P("Aurora Glockenspiel", MALLET, o1oct=4, o2oct=4, o2fine=12, ringmod=0.2, ad=0.75, ar=0.55, rvbmix=0.24,
      uvoices=3, udetune=0.03, width=0.8),
    P("Old Temple Bell", BELL, o1oct=1, o2oct=3, o2fine=-33, ringmod=0.5, ad=4, ar=3.5, age=0.7, bridge=0.2,
      rvbmix=0.32, rvbsize=0.95),
    # Two combs tuned a hair apart, as the finer music boxes have them.
    P("Crystal Music Box", MALLET, o1oct=4, o2shape=TRI, o2fine=5, ad=0.45, ar=0.45, cutoff=5000, echodiv=1,
      echofb=0.3, echomix=0.1, uvoices=2, udetune=0.03, width=0.4),
    P("Bridgekeeper's Carillon", BELL, o1oct=2, o2oct=3, o2fine=-40, ringmod=0.45, ad=3.5, bridge=0.35,
      age=0.5, rvbsize=1, rvbmix=0.3),
    P("Shimmer Vibraphone", MALLET, o2oct=4, o2fine=0, ringmod=0.05, lforate=5, lfocut=0.2, ad=1.2, ar=0.9,
      chorus=1, cutoff=1800, uvoices=3, udetune=0.03, width=0.8),
    P("Nidavellir Anvil Bell", FM, o1oct=2, crossmod=0.7, o2oct=4, o2fine=-21, ad=0.7, ar=0.8, fdrive=2.5,
      mojo=0.25, age=0.6, uvoices=3, udetune=0.07, width=0.5),
    P("Music Box Lullaby", MALLET, o1oct=4, o2oct=4, o2fine=2, ad=0.7, age=0.65, bridge=0.25, chorus=1,
      rvbmix=0.25),
    P("Kalimba Grove", MALLET, o1oct=3, o2fine=-29, ringmod=0.1, ad=0.5, ar=0.6, cutoff=2500, age=0.4),
    P("Glass Celeste", MALLET, o1oct=3, o2shape=SINE, o2fine=19, ringmod=0.3, ad=1.3, cutoff=6000,
      rvbmix=0.28, uvoices=3, udetune=0.03, width=0.7),
    P("Frost Bells", BELL, o1oct=3, o2fine=-8, ringmod=0.4, ad=1.8, cutoff=6500, bridge=0.9, age=0.05),
    P("Glimmra Chime 2", BELL, o2fine=3, ringmod=0.2, crossmod=0, uvoices=3, width=0.7, udetune=0.04,
      ad=2.2, bloom=0.9, settle=0.5),
    P("Toybox Waltz", MALLET, o1shape=TRI, o1oct=4, o2fine=-45, ad=0.45, ar=0.5, age=0.8, bridge=0.1),
    P("Dvergar Mallets", FM, o1oct=2, crossmod=0.3, ad=0.6, ar=0.5, cutoff=2500, age=0.55, bridge=0.3),
    P("Starlight Glockenspiel", MALLET, o1oct=4, o2oct=4, o2fine=24, ringmod=0.25, ad=1.0, ar=0.55, echodiv=4,
      echofb=0.45, echomix=0.15, rvbmix=0.3, uvoices=3, udetune=0.03, width=0.8),
    P("Heimdall's Harp", MALLET, o1shape=TRISAW, o2shape=SINE, o1oct=2, o2oct=3, ringmod=0, fenv=0.35,
      fd=0.25, cutoff=1800, ad=2.5, ar=1.5, bloom=0.7, rvbmix=0.3,
      uvoices=3, udetune=0.05, width=0.9),
    # Its partner a hair sharp, so the cross-modulation no longer hangs on the starting phases.
    P("Dewdrop Keys", FM, o1oct=3, crossmod=0.25, ad=0.2, ar=0.25, cutoff=2500, echodiv=2, echofb=0.3,
      echomix=0.12, o2fine=2),
    P("Aurora Carillon", BELL, o1oct=2, o2fine=-22, ringmod=0.4, uvoices=3, width=0.9, udetune=0.05,
      ad=4, ar=4, rvbmix=0.34, rvbsize=1, chorus=1),
]
