"""Brass: polysynth brass sections, stabs and solo horns, all with the filter's brassy swell."""

from voicing import *  # noqa: F401,F403

# These lists name every parameter, defaults included, so each reads as a complete patch sheet.
FULL_LISTS = True

# Section brass: two saws, a filter that blooms open on the attack and settles, a slight lag.
SECTION = base(o1shape=SAW, o2shape=SAW, o2fine=8, oscmix=0.5, sub=0.1, uvoices=1, cutoff=900, reso=0.12,
               fenv=0.45, fa=0.06, fd=0.5, fsus=0.45, fr=0.35, fkey=0.45, fvel=0.45, aa=0.03, ad=0.5,
               asus=0.85, ar=0.3, fdrive=1.8, lforate=5, lfopitch=0.004, bridge=0.4, age=0.4, chorus=1,
               rvbsize=0.65, rvbmix=0.16, echofb=0)

# Stab: fast attack, short and bright, for hits and riffs.
STAB = base(SECTION, aa=0.002, ad=0.35, asus=0.3, ar=0.2, fa=0.005, fd=0.25, fsus=0.15, fenv=0.55,
            fvel=0.5, cutoff=1100)

# Solo horn: mono legato, vibrato, a slower filter rise.
HORN = base(SECTION, voicemode=LEGATO, glide=0.03, o2fine=4, oscmix=0.35, cutoff=700, fa=0.12, fd=0.8,
            fenv=0.5, aa=0.05, lforate=5.2, lfopitch=0.012, chorus=0, rvbmix=0.22)

PRESETS = [
    P("Althing Fanfare", SECTION, o1shape=PULSE, pwidth=0.1, uvoices=3, udetune=0.1, width=0.6,
      cutoff=1100, fenv=0.5, bridge=0.3, chorus=2),
    P("Hornsmith Section", SECTION, fmode=LP12, o2fine=11, cutoff=800, fenv=0.5, age=0.5, bridge=0.25),
    P("Glimmra Brass Stab", STAB),
    P("Valkyrie Horns", SECTION, uvoices=3, udetune=0.12, width=0.7, o1oct=1, o2oct=2, o2fine=0, cutoff=1000,
      rvbmix=0.25, rvbsize=0.85, bridge=0.5),
    P("Analog Powerbrass", SECTION, fdrive=3.5, mojo=0.3, cutoff=1200, fenv=0.55, sub=0.2, bridge=0.3),
    P("Solitude Trumpet", HORN, o2on=0, oscmix=0, cutoff=900, fmode=LP12, reso=0.25, lfopitch=0.016,
      rvbmix=0.3, rvbsize=0.9, echodiv=4, echofb=0.3, echomix=0.1),
    P("Midgard Muscle", STAB, o1oct=1, o2oct=2, sub=0.3, fdrive=3, mojo=0.25, cutoff=800, asus=0.5),
    P("Jarl's Brass", SECTION, o2shape=PULSE, crossmod=0.06, fa=0.08, cutoff=850, age=0.5, bridge=0.28),
    P("Ragnarok Blast", STAB, uvoices=5, udetune=0.2, width=0.8, fdrive=5, mojo=0.4, cutoff=1400,
      rvbmix=0.25, age=0.6),
    P("Fjord Ensemble", SECTION, uvoices=5, udetune=0.16, width=0.85, aa=0.08, cutoff=950, rvbmix=0.26,
      bloom=0.3),
    P("Neon Horn Line", STAB, o1shape=PULSE, o2shape=SAW, cutoff=1600, bridge=0.8, age=0.1, echodiv=2,
      echofb=0.25, echomix=0.12),
    P("Skald Brass Riff", STAB, asus=0.4, ad=0.5, cutoff=1000, bridge=0.45, chorus=2),
    P("Valhalla Stab", STAB, uvoices=3, udetune=0.14, width=0.8, rvbmix=0.35, rvbsize=0.95, cutoff=1300),
    P("Rainbow Bridge Section", SECTION, uvoices=5, udetune=0.24, width=1, chorus=3, cutoff=1300,
      bridge=0.6, bloom=0.25),
    P("Fenrir Lead", HORN, fdrive=4, reso=0.3, cutoff=1000, mojo=0.3, o2oct=1),
    P("Gungnir Funk Hit", STAB, ad=0.2, asus=0, ar=0.12, fd=0.12, fenv=0.7, reso=0.3, cutoff=900,
      fmode=LP12, bridge=0.55),
    P("Reed and Ember", HORN, o1shape=PULSE, pwidth=0.4, o2shape=NARROW, fmode=LP12, reso=0.3,
      cutoff=1300, noise=0.03, breath=0.2, age=0.55, mojo=0.15),
    P("Jotun Power Brass", SECTION, o1oct=1, o2oct=2, oscmix=0.55, sub=0.25, fdrive=4, cutoff=700,
      fenv=0.6, mojo=0.35, uvoices=3, width=0.6),
    P("Asgard Ensemble", SECTION, uvoices=5, udetune=0.2, width=0.9, aa=0.12, fa=0.15, cutoff=1350,
      rvbmix=0.3, rvbsize=0.9, bloom=0.5, settle=1.5, asus=1),
    P("Nightfjord Brass", SECTION, cutoff=600, fenv=0.35, fa=0.2, aa=0.1, rvbmix=0.3, age=0.5, bridge=0.3),
    P("Skald's Cry", HORN, o1shape=SAW, o2shape=PULSE, o2oct=3, fmode=LP12, reso=0.35, cutoff=1100,
      lfopitch=0.02, glide=0.07, echodiv=3, echofb=0.35, echomix=0.14),
    P("Gjallarhorn Fanfare", HORN, voicemode=POLY, glide=0, o1oct=1, o2oct=2, o2fine=3, uvoices=3,
      udetune=0.08, width=0.5, fa=0.1, fenv=0.55, cutoff=800, rvbmix=0.35, rvbsize=1, echodiv=4,
      echofb=0.3, echomix=0.12),
    P("Golden Horns", SECTION, o1shape=TRISAW, cutoff=1000, mojo=0.2, bloom=0.4, settle=1, chorus=1),
    P("Mjolnir Brass", STAB, o1oct=1, sub=0.35, fdrive=6, reso=0.25, mojo=0.45, cutoff=1000, asus=0.35),
    P("Vintage 1976", SECTION, bridge=0, age=0.85, fmode=LP12, cutoff=850, mojo=0.15, chorus=1),
]
