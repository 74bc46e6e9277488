"""Pads: held chords. String machines, polysynth washes, tuned-glass blooms, digital motion."""

from voicing import *  # noqa: F401,F403
import fixed

# A warm analogue wash: detuned saws, slow in and out, chorus and hall, a little bloom.
PAD = base(o1shape=SAW, o2shape=SAW, o2fine=9, oscmix=0.45, sub=0.1, uvoices=5, udetune=0.25, width=0.7,
           cutoff=1800, reso=0.12, fenv=0.2, fa=0.9, fd=1.8, fsus=0.55, fr=2.5, fkey=0.25, fvel=0.2,
           aa=0.9, ad=1.5, asus=0.85, ar=2.5, lforate=0.2, lfocut=0.08, bloom=0.3, settle=3, breath=0.08,
           chorus=1, bridge=0.45, age=0.4, rvbsize=0.85, rvbmix=0.25, echodiv=4, echofb=0)

# Just-intonation glass: sines and triangles whose chords settle into pure ratios.
PURE = base(PAD, o1shape=TRI, o2shape=SINE, o2oct=3, o2fine=0, oscmix=0.3, uvoices=3, udetune=0.08,
            width=0.6, cutoff=3200, fenv=0.1, bloom=0.85, settle=2.5, breath=0.2, chorus=0, rvbmix=0.3)

# Digital motion: pulse and narrow shapes, a filter LFO and echo, brighter and modern.
DIGITAL = base(PAD, o1shape=NARROW, o2shape=PULSE, pwidth=0.3, o2oct=3, o2fine=4, uvoices=3,
               udetune=0.12, cutoff=2600, reso=0.3, fenv=0.3, lforate=0.35, lfocut=0.25, bloom=0.1,
               bridge=0.8, age=0.15, echodiv=4, echofb=0.4, echomix=0.14, chorus=2)

PRESETS = [
    P("Vinter Loom", PAD, o1shape=PULSE, o2shape=SAW, o1oct=2, o2oct=3, o2fine=3, uvoices=3, udetune=0.1,
      cutoff=2600, fenv=0, aa=0.35, ar=1.2, chorus=3, bloom=0, bridge=0.15, age=0.55, reso=0.05),
    P("Fjell Aurora", PAD, fmode=LP12, uvoices=3, udetune=0.18, cutoff=1500, fenv=0.35, fa=1.5, fd=2.5,
      bridge=0.25, age=0.5, chorus=0),
    P("Fellside Mist", PAD, o1shape=PULSE, o2shape=SAW, o2fine=6, cutoff=1300, fenv=0.25, chorus=2,
      bridge=0.3, rvbmix=0.3),
    P("Frostfall Choir", PAD, o1shape=TRISAW, o2shape=TRI, fmode=LP12, cutoff=1300, reso=0.35, noise=0.04,
      breath=0.3, bloom=0.6, aa=0.7, lforate=0.3, lfocut=0.1, rvbmix=0.35, asus=1, uvoices=3),
    P("Aurora Borealis", PAD, uvoices=7, udetune=0.35, width=1, cutoff=2200, lforate=0.08, lfocut=0.25,
      bloom=0.5, settle=5, rvbmix=0.35, rvbsize=0.95, bridge=0.55),
    P("Velvet Fjord", PAD, o1shape=TRISAW, o2shape=TRI, sub=0.12, cutoff=1600, fenv=0.1, aa=1.6, ar=3.5, chorus=1,
      mojo=0.1, age=0.45),
    P("Analog Sunrise", PAD, fa=3.5, fd=3, fenv=0.45, fsus=0.7, cutoff=500, reso=0.2, aa=2, bridge=0.3),
    P("Twilight Ensemble", PAD, o1shape=PULSE, pwidth=-0.2, chorus=3, cutoff=1600, uvoices=3, asus=0.55,
      age=0.6, bridge=0.2, rvbmix=0.28),
    P("Glacier Drift", PAD, o1oct=1, o2oct=2, cutoff=900, lforate=0.06, lfocut=0.3, aa=3, ar=5, breath=0.2,
      rvbmix=0.35, rvbsize=0.95),
    P("Warm Mead Hall", PAD, cutoff=1200, mojo=0.2, sub=0.2, bridge=0.2, age=0.55, rvbmix=0.3, rvbsize=0.7,
      chorus=1, bloom=0.4),
    fixed.YGGDRASIL_BLOOM,
    P("Midnight Prophecy", PAD, o2shape=PULSE, crossmod=0.08, cutoff=900, fenv=0.3, fa=1.2, reso=0.25,
      bridge=0.28, age=0.5, rvbmix=0.3, echomix=0.1, echofb=0.3),
    P("Pure Aurora", PURE),
    P("Yggdrasil Bloom 2", PAD, o1shape=0.55, uvoices=5, udetune=0.28, bloom=0.8, settle=6, breath=0.25,
      cutoff=2600, aa=0.6, asus=1, lforate=0.14, rvbmix=0.3, rvbsize=0.92, chorus=2),
    P("Settling Light", PURE, settle=6, bloom=1, o1shape=SINE, o2shape=TRI, cutoff=4000, breath=0.1),
    P("Frostveil", PURE, noise=0.05, o1shape=TRISAW, cutoff=2200, fmode=LP12, lfocut=0.15, bridge=0.8,
      age=0.1, breath=0.3),
    P("Nine Realms", PAD, uvoices=5, udetune=0.4, width=1, o1oct=1, o2oct=3, o2fine=0, oscmix=0.4,
      cutoff=2400, bloom=0.6, settle=4, rvbmix=0.32, aa=0.54, asus=1),
    P("Vespers", PURE, o1shape=TRI, o2shape=TRI, o2oct=2, o2fine=0, bloom=0.9, settle=4, cutoff=2000,
      aa=1.8, chorus=1, rvbmix=0.35, rvbsize=0.95),
    P("Breath of Idun", PURE, noise=0.08, breath=0.45, o1shape=SINE, cutoff=1400, aa=2.2, lforate=0.12,
      lfopitch=0.01, asus=0.3, uvoices=5),
    P("Golden Bridge", PAD, bridge=0.5, mojo=0.25, cutoff=2000, o2shape=PULSE, bloom=0.5, chorus=2),
    P("Cathedral of Ice", PURE, o2oct=4, uvoices=5, width=0.9, cutoff=5000, rvbmix=0.42, rvbsize=1.0,
      bridge=0.9, age=0.05, ar=4.5),
    P("Wanderer's Hymn", PAD, o1shape=TRI, o2shape=SAW, uvoices=3, cutoff=1400, bloom=0.7, settle=3.5,
      chorus=1, rvbmix=0.3, age=0.45),
    P("Rainbow Bridge", PAD, uvoices=7, udetune=0.3, cutoff=3000, lforate=0.5, lfocut=0.12, chorus=3,
      bridge=0.65, echodiv=4, echofb=0.35, echomix=0.12),
    P("Glass Aurora", PURE, ringmod=0.15, o2oct=4, o2fine=7, cutoff=4500, bridge=0.85),
    P("Glimmra Rimewave", DIGITAL, o1shape=0.93, o2shape=0.78, pwidth=0.45, fmode=LP24, reso=0.35,
      cutoff=1800, fenv=0.45, fa=0.05, fd=1.2, fsus=0.3, lfocut=0.15, bridge=0.85, age=0.2, chorus=1),
    # The driven ladder rounds the narrow pulses' peaks as the filter LFO sweeps them.
    P("Tidal Motion", DIGITAL, lforate=0.12, lfocut=0.4, fdrive=2, asus=0.42, echodiv=5, echofb=0.5, echomix=0.18),
    P("Yggdrasil Bloom 3", PAD, o1shape=0.7, o2shape=0.6, o2fine=14, sub=0.15, uvoices=3, udetune=0.2, width=0.9,
      bloom=0.6, settle=2, breath=0.3, cutoff=3600, chorus=1, rvbmix=0.28, rvbsize=0.9, age=0.6),
    P("Digital Fjord", DIGITAL, o1shape=PULSE, o2shape=NARROW, fmode=LP12, cutoff=3000, lforate=0.2,
      bridge=0.95, age=0.02),
    P("Spectral Loom", DIGITAL, ringmod=0.2, o2oct=4, o2fine=0, lforate=0.9, lfocut=0.3, fmode=LP12,
      reso=0.4, cutoff=1500),
    P("Neon Glimmra", DIGITAL, o1shape=SAW, o2shape=PULSE, uvoices=5, udetune=0.28, width=0.9,
      cutoff=3500, reso=0.2, lfocut=0.1, chorus=3),
    P("Runeglass Drift", PURE, o2shape=PULSE, o2fine=5, oscmix=0.25, lforate=0.1, lfocut=0.2, breath=0.3,
      echomix=0.12, echofb=0.4, echodiv=5),
    P("Wavetable Cathedral", DIGITAL, o1shape=0.82, o2shape=0.4, crossmod=0.15, cutoff=2200,
      rvbmix=0.38, rvbsize=1, bloom=0.5, settle=3),
    P("Pulse Nebula", DIGITAL, o1shape=PULSE, o2shape=PULSE, o1oct=2, pwidth=0, uvoices=5, width=1,
      lforate=0.07, lfocut=0.35, cutoff=800, rvbmix=0.35),
    P("Astral Sweep", PAD, fa=4, fd=4, fenv=0.6, fsus=0.2, cutoff=400, reso=0.4, lforate=0.05, lfocut=0.2,
      uvoices=7, width=1, rvbmix=0.32, bridge=0.7),
    P("Crystalline Tide", PURE, o1shape=SINE, o2shape=TRI, o2oct=4, oscmix=0.2, lforate=0.16,
      lfocut=0.3, echodiv=4, echofb=0.45, echomix=0.16, bridge=0.9, asus=0.3, cutoff=1600, uvoices=5),
]
