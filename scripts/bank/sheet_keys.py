"""Keys: electric pianos, clavinets, harpsichords and synth keys, all played by the hands."""

from voicing import *  # noqa: F401,F403

# Tine piano: a sine body with a quiet upper partial, decaying; velocity opens the bark.
EP = base(o1shape=SINE, o1oct=2, o2shape=TRI, o2oct=4, o2fine=0, oscmix=0.22, sub=0.08, cutoff=1400,
          reso=0.1, fenv=0.3, fd=0.6, fsus=0.2, fr=0.4, fkey=0.4, fvel=0.55, aa=0.002, ad=1.8,
          asus=0.2, ar=0.45, bridge=0.4, age=0.4, rvbsize=0.45, rvbmix=0.08, echofb=0)

# Clavinet: a narrow pulse through a band-pass, struck hard and short.
CLAV = base(o1shape=PULSE, pwidth=0, o1oct=2, o2shape=PULSE, o2oct=3, o2fine=2, oscmix=0.3, sub=0, cutoff=1000,
            reso=0.15, fmode=LP12, fenv=0.22, fd=0.15, fsus=0.1, fr=0.08, fkey=0.5, fvel=0.3,
            aa=0.001, ad=0.45, asus=0.15, ar=0.06, bridge=0.35, age=0.35, echofb=0)

# Plucked-string keyboard: bright saw and pulse an octave apart, no sustain.
HARPSI = base(o1shape=SAW, o1oct=2, o2shape=NARROW, o2oct=3, o2fine=3, oscmix=0.45, sub=0, cutoff=3200,
              reso=0.15, fmode=LP12, fenv=0.3, fd=0.35, fsus=0, fkey=0.6, fvel=0.2, aa=0.001, ad=1.2,
              asus=0, ar=0.35, bridge=0.45, age=0.3, rvbsize=0.5, rvbmix=0.12, echofb=0)

# Polysynth keys: saw and pulse, a short filter decay, some sustain.
SYNTH = base(o1shape=SAW, o2shape=PULSE, o2fine=7, oscmix=0.4, sub=0.1, cutoff=1600, reso=0.2,
             fenv=0.4, fd=0.35, fsus=0.25, fkey=0.4, fvel=0.35, aa=0.002, ad=0.6, asus=0.45, ar=0.3,
             chorus=1, bridge=0.5, age=0.35, rvbsize=0.5, rvbmix=0.1, echofb=0)

PRESETS = [
    # Two tines a few cents apart, gently spread: the ring of a well-voiced stage piano.
    P("Tinesmith Keys", EP, uvoices=2, udetune=0.08, width=0.3, ad=1.2, ar=0.3, asus=0.15, cutoff=1000),
    P("Suitcase Bloom", EP, bloom=0.45, settle=1.5, lforate=4.5, lfocut=0.12, chorus=1, width=0.2,
      cutoff=1100, age=0.5, bridge=0.3),
    P("Birchbark Reed", EP, o1shape=TRISAW, o2shape=SAW, o2oct=3, oscmix=0.15, fdrive=3, reso=0.25,
      cutoff=1000, fvel=0.65, ad=1.1, asus=0.3, mojo=0.2),
    # A pair of tines a few cents apart, as for the Mark I above.
    P("Longhouse Stage", EP, o2oct=4, oscmix=0.32, crossmod=0.12, cutoff=1500, fvel=0.6, bridge=0.6, chorus=1,
      uvoices=2, udetune=0.08, width=0.3, ad=0.9, ar=0.25, asus=0.12),
    P("Ironstring Clav", CLAV, oscmix=0.2, fdrive=4, ad=0.3, ar=0.05, cutoff=900),
    P("Funk Comb Clav", CLAV, fmode=LP12, cutoff=500, reso=0.15, fvel=0.3, lforate=0.8,
      lfocut=0.06, chorus=2, mojo=0.15),
    # Two eight-foot choirs, as a court harpsichord couples them.
    P("Harpsichord Court", HARPSI, uvoices=2, udetune=0.04, width=0.4, ad=0.8, ar=0.25, cutoff=2200),
    P("Baroque Bridge", HARPSI, o2oct=2, o2fine=-4, bridge=0.1, age=0.55, cutoff=2600, rvbmix=0.2,
      rvbsize=0.7, bloom=0.3, settle=0.8),
    P("Bell Tine Keys", EP, o2shape=SINE, o2oct=4, o2fine=14, oscmix=0.3, ringmod=0.25, ad=1.6,
      asus=0.15, ar=0.6, cutoff=1000, uvoices=2, udetune=0.03, width=0.4, rvbmix=0.15),
    P("Amber Tines", EP, cutoff=900, age=0.6, bridge=0.2, mojo=0.2, chorus=1, fvel=0.45, uvoices=2,
      udetune=0.08, width=0.3, ad=1.2, ar=0.25, asus=0.2),
    P("1976 Electric", EP, o1shape=TRI, oscmix=0.25, bridge=0.0, age=0.75, cutoff=1000, chorus=1,
      fdrive=1.8, uvoices=2, udetune=0.08, width=0.2, ad=1.2, ar=0.3, asus=0.3),
    P("Tremolo Suitcase", EP, lforate=5.5, lfocut=0.22, chorus=1, width=0.3, cutoff=1300),
    P("Icewater Tines", EP, o2shape=SINE, o2oct=4, oscmix=0.35, cutoff=2000, bridge=0.8, age=0.1,
      fvel=0.4, ad=0.85, ar=0.22, asus=0.15, uvoices=3, udetune=0.04, width=0.5, rvbmix=0.14, rvbsize=0.6),
    P("Pulse Piano Yggdra", SYNTH, o1shape=PULSE, o2shape=NARROW, o2oct=3, oscmix=0.3, pwidth=0.2,
      ad=1.0, asus=0.1, ar=0.35, cutoff=900, fd=0.5, uvoices=3, udetune=0.08, width=0.6, bloom=0.35,
      settle=1.2),
    P("Overtone Harp Skald", HARPSI, o1shape=TRISAW, o2shape=SINE, o2oct=4, oscmix=0.3, cutoff=2400,
      ad=2.2, ar=1.2, bloom=0.6, settle=0.6, rvbmix=0.2, rvbsize=0.75, fmode=LP24, uvoices=3,
      udetune=0.03, width=0.7),
    P("Valhalla House Stab", SYNTH, o2shape=SAW, uvoices=3, udetune=0.12, width=0.5, cutoff=1800,
      fenv=0.5, fd=0.2, fsus=0.05, ad=0.5, asus=0.3, ar=0.2, rvbmix=0.15, echodiv=2, echofb=0.3,
      echomix=0.12, bridge=0.7),
    P("Glimmra Rimebell Keys", EP, o1shape=SINE, o2shape=SINE, o2oct=3, o2fine=0, crossmod=0.5,
      oscmix=0.35, cutoff=3500, fenv=0.1, ad=1.4, asus=0.1, ar=0.5, bridge=0.85, fvel=0.3, chorus=1,
      uvoices=2, udetune=0.03, width=0.5),
    P("Tines of Asgard", EP, uvoices=3, udetune=0.06, width=0.6, chorus=1, rvbmix=0.22, rvbsize=0.8,
      bloom=0.4, settle=2.5, cutoff=1200),
    P("Skyline Pluck", SYNTH, o1shape=SAW, o2oct=3, cutoff=1200, fenv=0.55, fd=0.18, fsus=0, ad=0.5,
      asus=0, ar=0.3, echodiv=4, echofb=0.35, echomix=0.15, bridge=0.75),
    P("Nordic Neon Keys", SYNTH, o1shape=PULSE, pwidth=-0.2, uvoices=3, udetune=0.1, width=0.5,
      cutoff=2000, bridge=0.85, age=0.1, chorus=2),
    P("Midnight Piano Stab", SYNTH, o1shape=TRISAW, o2shape=PULSE, fd=0.25, fsus=0, ad=0.4, asus=0.05,
      ar=0.35, cutoff=1400, rvbmix=0.25, rvbsize=0.7, bridge=0.45),
    P("Glass Cathedral", EP, o2shape=SINE, o2oct=4, o2fine=3, oscmix=0.4, ringmod=0.1, cutoff=2000,
      rvbmix=0.3, rvbsize=0.9, ad=1.2, asus=0.15, ar=1.0, uvoices=3, udetune=0.04, width=0.7, bloom=0.5,
      settle=2, bridge=0.7),
    P("Detuned Disco", SYNTH, o2shape=SAW, o2fine=16, oscmix=0.5, cutoff=2200, fenv=0.3, ad=0.4,
      asus=0.35, chorus=3, bridge=0.55, age=0.5),
    P("Ivory Frost", EP, o1shape=TRI, o2shape=TRI, o2oct=3, oscmix=0.3, cutoff=1300, fvel=0.5, ad=1.4,
      ar=0.3, asus=0.15, uvoices=2, udetune=0.03, width=0.4, bridge=0.7, age=0.15, rvbmix=0.16, rvbsize=0.7),
    P("Runic Organ Stab", SYNTH, o1shape=PULSE, o2shape=PULSE, o2oct=3, oscmix=0.45, fenv=0.2, fd=0.15,
      ad=0.25, asus=0, ar=0.15, cutoff=2600, chorus=2),
    P("Aurora Keys", SYNTH, uvoices=3, udetune=0.14, width=0.7, cutoff=1500, fenv=0.3, fd=0.8, fsus=0.3,
      ad=1.2, asus=0.4, ar=0.8, rvbmix=0.22, rvbsize=0.8, bloom=0.4),
    # Two bright copies a few cents apart: the shimmer of a polished bar.
    P("Chrome Mallet", EP, o1shape=SINE, o2shape=SINE, o2oct=4, o2fine=-20, ringmod=0.35, oscmix=0.4,
      ad=0.7, asus=0, ar=0.4, cutoff=3500, bridge=0.9, age=0.05, uvoices=2, udetune=0.1, width=0.6),
    P("Fjord Funk Clav", CLAV, o1shape=0.8, cutoff=1400, reso=0.4, fenv=0.45, fd=0.1,
      echodiv=2, echofb=0.2, echomix=0.1, age=0.5),
    P("Saga Synth Keys", SYNTH, o1shape=TRISAW, bloom=0.3, settle=1, lforate=0.3, lfocut=0.08,
      breath=0.15, cutoff=1700),
    P("Twilight Toy Piano", EP, o1shape=TRI, o1oct=3, o2shape=SINE, o2oct=4, o2fine=38, oscmix=0.3,
      ad=0.6, asus=0, ar=0.35, cutoff=3000, age=0.7, bridge=0.3, rvbmix=0.15),
]
