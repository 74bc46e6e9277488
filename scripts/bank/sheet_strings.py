"""Strings: string machines, sections, solo bows. Bowed attacks, ensemble chorus, pure-interval chords."""

from voicing import *  # noqa: F401,F403

# Section strings: saws with a bowed attack, ensemble width, a gentle filter swell.
SECTION = base(o1shape=SAW, o2shape=SAW, o2fine=7, oscmix=0.5, sub=0.05, uvoices=3, udetune=0.14,
               width=0.7, cutoff=2600, reso=0.08, fenv=0.18, fa=0.35, fd=1.2, fsus=0.7, fr=1.2, fkey=0.4,
               fvel=0.35, aa=0.28, ad=1.0, asus=0.9, ar=0.9, lforate=5.2, lfopitch=0.006, bloom=0.35,
               settle=2, chorus=1, bridge=0.45, age=0.35, rvbsize=0.8, rvbmix=0.24, echofb=0)

# String machine: a divided pulse-and-saw with the three-phase ensemble.
MACHINE = base(SECTION, o1shape=PULSE, o2oct=3, o2fine=2, uvoices=1, udetune=0, width=0, cutoff=3000,
               fenv=0, aa=0.18, ar=1.0, chorus=3, bloom=0, bridge=0.15, age=0.55)

# Solo bow: mono legato, vibrato, a narrower and more nasal tone.
SOLO = base(SECTION, voicemode=LEGATO, glide=0.04, uvoices=1, udetune=0, width=0, o2fine=4, oscmix=0.35,
            fmode=LP12, cutoff=2000, reso=0.3, fa=0.15, aa=0.12, lforate=5.6, lfopitch=0.02, breath=0.2,
            bloom=0, chorus=0, rvbmix=0.2)

PRESETS = [
    P("Weaver's Dawn", MACHINE),
    P("Glimmra Ensemble", SECTION, uvoices=5, udetune=0.2, width=0.9, chorus=2, bridge=0.55),
    P("Velvet Fjord 2", SECTION, o1shape=TRISAW, cutoff=1500, aa=0.6, ar=1.8, mojo=0.12, age=0.45),
    P("Frost Cathedral", SECTION, cutoff=3400, bloom=0.7, settle=3, rvbmix=0.38, rvbsize=1.0, bridge=0.8,
      age=0.1, aa=0.7),
    P("Midnight Violas", SECTION, o1oct=1, o2oct=2, o2fine=5, cutoff=1400, fmode=LP12, reso=0.2, aa=0.4,
      rvbmix=0.28),
    P("Woolspun Warmth", MACHINE, cutoff=1900, o1shape=0.8, age=0.7, bridge=0.05, mojo=0.15),
    P("Elder Choir", SECTION, o1shape=TRISAW, o2shape=TRI, fmode=LP12, reso=0.35, cutoff=1400, noise=0.03,
      breath=0.35, bloom=0.6, aa=0.9, age=0.7, bridge=0.2),
    P("Silver Bowing", SECTION, o2shape=PULSE, pwidth=0.1, cutoff=3800, fa=0.25, fenv=0.25, bridge=0.75,
      lfopitch=0.01),
    P("Analog Orchestra", SECTION, o1oct=1, o2oct=2, o2fine=0, oscmix=0.45, uvoices=5, udetune=0.16,
      cutoff=2200, fenv=0.3, fa=0.3, bridge=0.3, age=0.5),
    P("Runic Pad Strings", SECTION, aa=1.2, ar=2.5, fa=1, cutoff=1800, bloom=0.6, settle=3.5, breath=0.15),
    P("Winter Legato", SOLO, sub=0.1, uvoices=3, udetune=0.08, width=0.6, voicemode=POLY, glide=0, aa=0.35, cutoff=3000,
      lfopitch=0.012, rvbmix=0.3, rvbsize=0.9),
    P("Gossamer Sweep", SECTION, fa=2.5, fd=3, fenv=0.4, fsus=0.5, cutoff=900, aa=1.2, lforate=0.15,
      lfocut=0.12, rvbmix=0.3),
    P("Solo Violin at Dusk", SOLO, o1oct=2, cutoff=2300, lfopitch=0.024, lforate=5.8, age=0.5, rvbmix=0.25),
    P("Bloomhall Ensemble", SECTION, bloom=0.85, settle=2.5, breath=0.15, uvoices=5, rvbmix=0.32),
    P("The Weeping Cello", SOLO, o1oct=1, o2oct=1, cutoff=1300, reso=0.35, lforate=5.1, lfopitch=0.022,
      aa=0.2, ar=1.1, breath=0.25),
    P("Asgard String Choir", SECTION, uvoices=5, udetune=0.22, width=1, fmode=LP12, reso=0.3, cutoff=2850,
      noise=0.02, breath=0.3, bloom=0.6, rvbmix=0.36, rvbsize=0.95, asus=1),
    P("Marcato Section", SECTION, aa=0.02, ad=0.4, asus=0.55, ar=0.35, fa=0.01, fd=0.3, fenv=0.4,
      fsus=0.4, fvel=0.5, bloom=0.1, rvbmix=0.2),
    P("Frost Viola", SOLO, uvoices=3, udetune=0.05, width=0.4, voicemode=POLY, o2shape=PULSE, cutoff=2800,
      bridge=0.8, age=0.15),
    P("Valhalla Strings", SECTION, uvoices=7, udetune=0.28, width=1, cutoff=3200, o1oct=2, o2oct=1,
      o2fine=0, rvbmix=0.36, rvbsize=0.95, bridge=0.6),
    P("Solo Vibrato Lead", SOLO, lforate=6.2, lfopitch=0.035, cutoff=2800, echodiv=3, echofb=0.25,
      echomix=0.1),
    P("Tempered Tremolo", SECTION, lforate=7, lfocut=0.2, bloom=0, cutoff=2400, aa=0.1),
    P("Pure Ratio Adagio", SECTION, bloom=1, settle=4, breath=0.05, o1shape=TRISAW, o2shape=SAW, aa=0.8,
      ar=2, cutoff=2200, rvbmix=0.32),
    P("Nightingale Solo", SOLO, o1oct=3, o1shape=TRISAW, cutoff=3500, lforate=6.5, lfopitch=0.03,
      glide=0.06, rvbmix=0.28),
    P("Yggdrasil Largo", SECTION, o1oct=1, o2oct=2, aa=1.5, ar=3, fa=1.5, cutoff=1600, bloom=0.7,
      settle=5, uvoices=5, rvbmix=0.34, rvbsize=0.95, age=0.45),
    P("Chamber Pizzicato Glow", SECTION, sub=0.25, aa=0.002, ad=0.35, asus=0, ar=0.3, fa=0.001, fd=0.2, fsus=0,
      fenv=0.45, fvel=0.45, uvoices=1, width=0, rvbmix=0.25, bloom=0.2),
    P("Aurora Section Swell", SECTION, aa=2.5, ad=2, asus=1, fa=2.5, fenv=0.4, fsus=0.8, cutoff=900,
      uvoices=5, width=0.9, rvbmix=0.3),
    P("Con Sordino Whisper", SECTION, cutoff=900, fmode=LP24, reso=0.05, noise=0.03, aa=0.5, breath=0.2,
      fvel=0.2, rvbmix=0.3, chorus=1, age=0.5),
]
