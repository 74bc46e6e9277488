"""Plucks: short struck and plucked tones, from nylon and mallets to glass and toy boxes."""

from voicing import *  # noqa: F401,F403

# A plucked synth: a snapping filter envelope, no sustain, some room.
PLUCK = base(o1shape=SAW, o2shape=PULSE, o2oct=3, o2fine=5, oscmix=0.3, sub=0.08, cutoff=900, reso=0.2,
             fenv=0.55, fa=0.001, fd=0.18, fsus=0, fr=0.25, fkey=0.5, fvel=0.45, aa=0.001, ad=0.55, asus=0,
             ar=0.4, bridge=0.55, age=0.3, rvbsize=0.6, rvbmix=0.16, echodiv=3, echofb=0.3, echomix=0.1)

# Mallet: a sine body with an inharmonic partial, velocity brightens the strike.
MALLET = base(PLUCK, o1shape=SINE, o2shape=SINE, o2oct=4, o2fine=-14, oscmix=0.25, sub=0, cutoff=2600,
              fenv=0.3, fd=0.12, fvel=0.4, ad=0.9, ar=0.6, echomix=0, rvbmix=0.18)

# Glass and music boxes: high, ring-modulated, long-decaying.
GLASS = base(MALLET, o1oct=3, o2shape=TRI, o2oct=4, o2fine=31, ringmod=0.25, cutoff=5000, ad=1.4, ar=1.2,
             bridge=0.85, age=0.1, rvbmix=0.24, rvbsize=0.8, bloom=0.4, settle=0.5)

PRESETS = [
    P("Aurora Pluck", PLUCK, uvoices=3, udetune=0.14, width=0.7, cutoff=1200, rvbmix=0.22, echomix=0.15),
    P("Frostbite", PLUCK, o1shape=PULSE, o2shape=NARROW, fd=0.08, ad=0.3, cutoff=1800, reso=0.35,
      bridge=0.85, age=0.05),
    # Bell-like plucks ring in three close copies, beating slowly as struck metal and glass do.
    P("Glimmra Bells", GLASS, o1oct=2, o2oct=3, o2fine=0, ringmod=0.4, cutoff=4000, ad=2, ar=1.5,
      uvoices=3, udetune=0.04, width=0.6),
    P("Nordic Nylon", PLUCK, o1shape=TRISAW, o2shape=TRI, o2oct=2, o2fine=2, fmode=LP12, cutoff=700,
      fenv=0.5, fd=0.15, ad=1.1, ar=0.35, echomix=0, rvbmix=0.14, age=0.4),
    P("Runecaster", PLUCK, crossmod=0.2, o2shape=SINE, o2oct=3, cutoff=1500, fd=0.22, echodiv=4,
      echofb=0.4, echomix=0.18),
    P("Thunderhoof Bass", PLUCK, o1oct=1, o2oct=1, sub=0.45, cutoff=300, fenv=0.6, fd=0.2, ad=0.45,
      fdrive=3, mojo=0.25, echomix=0, rvbmix=0.05),
    P("Neon Skald 2", PLUCK, o1shape=PULSE, o2shape=SAW, o2oct=2, o2fine=12, uvoices=3, udetune=0.18,
      width=0.6, cutoff=1400, bridge=0.85, echodiv=1, echofb=0.45, echomix=0.2),
    P("Valholl Overtone", MALLET, o2oct=4, o2fine=2, oscmix=0.4, bloom=0.8, settle=0.3, ad=1.0, ar=0.9,
      cutoff=2000, rvbmix=0.26, uvoices=3, udetune=0.02, width=0.5),
    P("Glacier Glass", GLASS, o2fine=-17, cutoff=5000, ad=1.4, ar=1.0, rvbmix=0.3, rvbsize=0.9, uvoices=3,
      udetune=0.04, width=0.8),
    P("Midnight Ensemble", PLUCK, uvoices=3, udetune=0.2, width=0.9, cutoff=1300, sub=0.25, ad=0.8, chorus=2,
      rvbmix=0.28, bridge=0.4),
    P("Ashfall", PLUCK, noise=0.08, cutoff=650, fenv=0.4, ad=0.7, age=0.75, bridge=0.15, mojo=0.15,
      echodiv=5, echofb=0.5, echomix=0.16),
    P("Duskfall", PLUCK, o1shape=TRISAW, cutoff=550, fd=0.3, ad=0.9, ar=0.7, rvbmix=0.28, rvbsize=0.85,
      echomix=0.12),
    # Two pulses a few cents apart (in tune they would add or cancel by the chance of their phases).
    P("Fjord Pulse", PLUCK, o1shape=PULSE, o2shape=PULSE, pwidth=-0.35, o2oct=2, o2fine=4, cutoff=450,
      fd=0.12, ad=0.25, ar=0.2, echodiv=2, echofb=0.35, echomix=0.16),
    P("Kalimba Well", MALLET, o2oct=4, o2fine=-30, oscmix=0.35, ad=0.7, ar=0.5, fvel=0.3, cutoff=3000,
      rvbmix=0.2, age=0.4),
    P("Marimba Grove", MALLET, o1shape=TRI, o2oct=4, o2fine=-40, ad=0.45, ar=0.35, cutoff=1800, bridge=0.4,
      age=0.45),
    P("Glass Bell Rime", GLASS, ringmod=0.45, o2fine=41, ad=2.2, ar=1.8, cutoff=4500, rvbmix=0.32, uvoices=3,
      udetune=0.04, width=0.7),
    P("Frostpetal", GLASS, o1oct=2, ringmod=0.1, o2fine=7, cutoff=3500, ad=0.8, ar=0.8, uvoices=3,
      udetune=0.05, width=0.7),
    P("Runewood Mallet", MALLET, o1shape=TRI, cutoff=1400, fd=0.08, ad=0.6, age=0.6, bridge=0.25,
      crossmod=0.08),
    P("Dewdrop Toy", GLASS, o1oct=4, o2oct=4, o2fine=12, ringmod=0.2, ad=0.35, ar=0.4, cutoff=7000),
    P("Amber Music Box", GLASS, o2oct=4, o2fine=3, ringmod=0.15, ad=1.2, age=0.65, bridge=0.2, chorus=1),
    P("Vibra Halo", MALLET, o2oct=4, o2fine=0, oscmix=0.3, ad=1.1, ar=0.7, lforate=5.5, lfocut=0.15,
      cutoff=1800, rvbmix=0.22, uvoices=3, udetune=0.03, width=0.9),
    P("Glimmra Chime", GLASS, o1oct=3, o2oct=4, o2fine=-3, ringmod=0.3, ad=1.6, bloom=0.6, chorus=1),
    P("Thumb Piano Mist", MALLET, o2oct=4, o2fine=-24, ad=0.6, ar=0.8, noise=0.02, rvbmix=0.3,
      rvbsize=0.85, breath=0.2, age=0.5),
    P("Celeste Frost", GLASS, o1oct=3, o2shape=SINE, o2oct=4, o2fine=0, ringmod=0.05, ad=0.8, ar=0.7,
      cutoff=3500, uvoices=2, udetune=0.025, width=0.5),
    P("Overtone Rain", GLASS, o2oct=4, o2fine=19, bloom=0.9, settle=0.2, echodiv=1, echofb=0.5,
      echomix=0.2, ad=0.6),
    P("Heidrun Droplets", GLASS, o1oct=4, o2fine=-9, ad=0.25, ar=0.3, cutoff=6000, echodiv=0, echofb=0.4,
      echomix=0.18),
]
