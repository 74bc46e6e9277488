"""Leads: solo voices. Analogue monos, breathy winds, supersaws, sync and pulse blades."""

from voicing import *  # noqa: F401,F403

# A legato analogue solo voice with a touch of glide, vibrato and echo; the amplifier settles from the
# attack to its sustain within a quarter second, so a phrase speaks at its sustained level.
MONO_LEAD = base(voicemode=LEGATO, glide=0.05, o1shape=SAW, o2shape=SAW, o2fine=7, oscmix=0.4, sub=0.1,
                 cutoff=2200, reso=0.25, fenv=0.35, fd=0.4, fsus=0.45, fkey=0.5, fvel=0.3, aa=0.004,
                 ad=0.25, asus=0.85, ar=0.25, lforate=5.5, lfopitch=0.012, bridge=0.45, age=0.35,
                 echodiv=3, echofb=0.3, echomix=0.14, rvbsize=0.55, rvbmix=0.1)

# Wind: a sine or triangle with breath noise, slow vibrato, a gentle attack that settles quickly
# after its first breath.
WIND = base(MONO_LEAD, o1shape=SINE, o2shape=TRI, o2oct=3, o2fine=0, oscmix=0.12, sub=0, noise=0.06,
            cutoff=2800, reso=0.05, fenv=0.15, fd=0.3, fsus=0.7, fvel=0.25, aa=0.06, ad=0.12, asus=0.9, ar=0.3,
            lforate=5, lfopitch=0.018, breath=0.25, rvbmix=0.2, rvbsize=0.7, echomix=0.1)

# Supersaw: seven detuned saws, wide, bright.
SUPERSAW = base(MONO_LEAD, voicemode=POLY, glide=0, uvoices=7, udetune=0.32, width=0.85, oscmix=0.35,
                o2fine=-8, cutoff=5200, reso=0.12, fenv=0.2, fd=0.5, fsus=0.6, asus=0.9, ar=0.35,
                lfopitch=0, chorus=1, rvbmix=0.18, rvbsize=0.75, bridge=0.8, age=0.15, sub=0.35)

# Hard sync blade: oscillator 2 slaved high above oscillator 1, driven.
SYNC = base(MONO_LEAD, osync=1, o2oct=3, o2fine=24, oscmix=0.65, cutoff=4200, fdrive=2.5, fenv=0.3,
            fd=0.3, fsus=0.3, reso=0.2, bridge=0.7, age=0.2)

PRESETS = [
    P("Glimmra Rider", MONO_LEAD, o2shape=PULSE, mojo=0.15, asus=0.24),
    P("Fell Chieftain", MONO_LEAD, o2oct=1, o2fine=-3, oscmix=0.45, cutoff=1500, reso=0.35, fdrive=3,
      fenv=0.45, fd=0.6, glide=0.08, bridge=0.2, mojo=0.25, sub=0.2),
    P("Bifrost Ascending", MONO_LEAD, o1shape=PULSE, pwidth=0.2, o2oct=3, o2fine=5, oscmix=0.35,
      cutoff=2600, glide=0.12, chorus=1, bridge=0.35, echomix=0.18),
    P("Singing Skald", MONO_LEAD, o1shape=TRISAW, o2shape=SINE, o2oct=3, o2fine=2, oscmix=0.25,
      cutoff=1800, fmode=LP12, reso=0.35, lfopitch=0.02, lforate=5.2, breath=0.3, aa=0.03, rvbmix=0.18),
    P("Runed Brass", MONO_LEAD, o2fine=10, cutoff=900, fenv=0.55, fa=0.05, fd=0.5, fsus=0.5, aa=0.03,
      fvel=0.5, bridge=0.35, echomix=0.08),
    P("Glacier Cry", MONO_LEAD, o1shape=NARROW, pwidth=-0.1, o2shape=SINE, o2oct=3, oscmix=0.3,
      cutoff=2400, reso=0.55, fenv=0.2, ad=0.25, asus=0.55, uvoices=3, udetune=0.06, width=0.6, lfopitch=0.025,
      lforate=6, bridge=0.75, rvbmix=0.22, rvbsize=0.85),
    P("Odin's Whisper", WIND, noise=0.14, o1shape=TRI, cutoff=1800, reso=0.3, fmode=LP12, aa=0.12,
      breath=0.35, rvbmix=0.25),
    P("Solar Filament", SYNC, o2fine=12, cutoff=6000, fdrive=1.8, bridge=0.9, age=0.05, chorus=1),
    P("Fjord Horn", MONO_LEAD, o2shape=PULSE, o2fine=4, cutoff=1100, fenv=0.4, fa=0.08, fd=0.6,
      aa=0.05, fvel=0.45, lforate=4.8, lfopitch=0.01, rvbmix=0.18, rvbsize=0.8, asus=0.24),
    P("Neon Valkyrie", SUPERSAW, uvoices=5, udetune=0.22, o1shape=PULSE, cutoff=4000, reso=0.25,
      voicemode=LEGATO, glide=0.04, chorus=2, echomix=0.18, echodiv=2),
    P("Amber Portamento", MONO_LEAD, glide=0.22, o2fine=5, cutoff=1700, age=0.55, bridge=0.2,
      chorus=1, mojo=0.2),
    P("Aurora Solo", MONO_LEAD, o1shape=TRISAW, sub=0.3, uvoices=3, udetune=0.08, width=0.5, cutoff=2400,
      rvbmix=0.22, rvbsize=0.8, echomix=0.2, bloom=0.3),
    # Driven leads keep their grit; a quick fall from the attack to a lower sustain sets their level.
    P("Iron Age Lead", MONO_LEAD, o1shape=PULSE, o2shape=PULSE, o2oct=1, oscmix=0.3, fdrive=3,
      cutoff=1200, reso=0.3, ad=0.15, asus=0.3, age=0.8, bridge=0.1, mojo=0.3),
    P("Heimdall's Call", MONO_LEAD, o2oct=3, o2fine=0, oscmix=0.3, cutoff=2000, fa=0.04, fenv=0.45,
      aa=0.02, lfopitch=0.015, echodiv=4, echofb=0.45, echomix=0.22, rvbmix=0.2, rvbsize=0.9, asus=0.24),
    # The whistles and flutes speak with a breathy chiff and settle to a soft sustain.
    P("Glimmra Whistle", WIND, o1oct=3, noise=0.03, cutoff=2000, asus=0.24, breath=0.2, lfopitch=0.02),
    P("Silver Flute", WIND, noise=0.07, o2oct=3, oscmix=0.1, cutoff=2400, asus=0.24, aa=0.05),
    P("Ocarina of Dusk", WIND, o1shape=SINE, o2on=0, oscmix=0, noise=0.025, cutoff=900, asus=0.24, aa=0.03,
      lforate=4.6, lfopitch=0.014, age=0.5, rvbmix=0.25, rvbsize=0.8),
    P("Heimdall's Horn", MONO_LEAD, o1oct=1, o2oct=2, o2fine=3, oscmix=0.5, cutoff=800, fa=0.1, fenv=0.5,
      fd=0.8, aa=0.08, lfopitch=0.008, rvbmix=0.28, rvbsize=0.95, echomix=0.1, echodiv=5),
    P("Vocal Aurora", MONO_LEAD, o1shape=TRISAW, o2shape=SAW, fmode=LP12, cutoff=900, reso=0.6,
      fenv=0.15, lforate=0.6, lfocut=0.15, breath=0.3, bloom=0.3, chorus=1, rvbmix=0.2),
    P("Panpipe Mist", WIND, o1shape=TRI, o2on=0, oscmix=0, noise=0.12, cutoff=1100, aa=0.02, ad=0.3,
      asus=0.19, lfopitch=0.006, rvbmix=0.3, rvbsize=0.85),
    # A bare sine behind a veil: the low-pass tracks the key fully and sits just above the pitch, so it
    # sets the level and leaves the sine pure.
    P("Theremin Veil", WIND, o2on=0, oscmix=0, noise=0, glide=0.35, lforate=6.2, lfopitch=0.035,
      cutoff=110, fkey=1, asus=0.5, aa=0.15, ar=0.6, echomix=0.15, echodiv=4),
    P("Nordling Lullaby", WIND, o1shape=SINE, o2shape=SINE, o2oct=4, o2fine=3, oscmix=0.15, noise=0.02,
      lforate=4, lfopitch=0.01, aa=0.1, age=0.55, chorus=1, rvbmix=0.3),
    P("Glass Whistle", WIND, o1oct=3, o2shape=SINE, o2oct=4, oscmix=0.2, ringmod=0.15, noise=0.02,
      cutoff=3000, asus=0.24, bridge=0.85, rvbmix=0.22),
    P("Sirens of the Fjord", MONO_LEAD, o1shape=SINE, o2shape=TRI, o2fine=9, oscmix=0.5, glide=0.3,
      lforate=0.7, lfopitch=0.04, cutoff=2600, reso=0.4, rvbmix=0.3, rvbsize=0.9, echomix=0.2),
    # A broad call: three copies spread, a sforzando that settles.
    P("Dawncaller", MONO_LEAD, o1shape=PULSE, o2shape=SAW, o2oct=3, oscmix=0.3, cutoff=2000, fa=0.2,
      fenv=0.3, aa=0.06, ad=0.25, asus=0.47, uvoices=3, udetune=0.1, width=0.5, bridge=0.6, rvbmix=0.18,
      echodiv=4, echomix=0.2),
    P("Willow Song", WIND, o1shape=TRISAW, noise=0.04, cutoff=1500, reso=0.2, lforate=5.2,
      lfopitch=0.016, breath=0.3, bloom=0.2),
    P("Frost Whistle", WIND, o1oct=3, noise=0.09, cutoff=3000, asus=0.24, fmode=LP12, reso=0.4, bridge=0.8, age=0.1),
    P("Elder Ocarina", WIND, o1shape=TRI, o2on=0, oscmix=0, noise=0.035, cutoff=1400, age=0.8,
      bridge=0.1, lforate=4.2, lfopitch=0.02),
    P("Festival Glimmra", SUPERSAW, uvoices=5, o1shape=PULSE, o2shape=SAW, cutoff=3500, fenv=0.35,
      fd=0.25, echodiv=2, echofb=0.35, echomix=0.2, bridge=0.65),
    P("Rainbow Bridge Saw", SUPERSAW, udetune=0.25, cutoff=4200, glide=0.03, voicemode=LEGATO, bridge=0.5,
      chorus=2, bloom=0.2),
    P("Valhalla Supersaw", SUPERSAW),
    P("Sync Serpent", SYNC, lforate=0.5, lfopitch=0.01, glide=0.1, o2fine=40, cutoff=2200, ad=0.2, asus=0.3),
    P("Neon Skald", SYNC, o1shape=PULSE, o2shape=PULSE, o2fine=17, cutoff=2500, ad=0.2, asus=0.47, uvoices=3,
      udetune=0.08, width=0.6, echodiv=2, echomix=0.2, bridge=0.85),
    P("Glimmra Screamer", MONO_LEAD, reso=0.65, fdrive=5, cutoff=2600, fenv=0.5, fvel=0.4, mojo=0.35,
      crossmod=0.15, asus=0.24),
    P("Odin's Cutlass", SYNC, o2oct=3, o2fine=5, fdrive=4, reso=0.35, cutoff=1800, ad=0.15, asus=0.3,
      mojo=0.25),
    P("Aurora Hypersaw", SUPERSAW, udetune=0.45, width=1, cutoff=6500, rvbmix=0.25, chorus=3, bridge=0.95),
    P("Ragnarok Razor", SYNC, crossmod=0.3, fdrive=6, o2fine=31, cutoff=2500, reso=0.4, ad=0.15, asus=0.28,
      mojo=0.4, age=0.5),
    P("Midgard Wobbler", MONO_LEAD, lforate=3, lfocut=0.35, reso=0.5, cutoff=1200, fdrive=2.5, sub=0.25),
    P("Yggdrasil Cutter", MONO_LEAD, o1shape=NARROW, o2shape=SAW, fmode=HP12, cutoff=300, reso=0.35,
      fenv=0.3, fdrive=3, bridge=0.7),
    P("Frost Giant Pulse", MONO_LEAD, o1shape=PULSE, o1oct=1, o2shape=PULSE, o2oct=2, pwidth=0.3,
      oscmix=0.5, cutoff=900, fdrive=3.5, sub=0.15, ad=0.2, asus=0.33, bridge=0.6),
    P("Thunderhoof Lead", MONO_LEAD, o2oct=1, oscmix=0.5, fdrive=4.5, reso=0.3, fenv=0.55, fd=0.2,
      fsus=0.3, cutoff=1300, mojo=0.3, echodiv=1, echomix=0.15, asus=0.24),
    P("Solstice Blade", SUPERSAW, voicemode=LEGATO, uvoices=3, udetune=0.18, osync=1, o2oct=3, o2fine=19,
      oscmix=0.5, cutoff=4800, fdrive=2, bridge=0.75),
]
