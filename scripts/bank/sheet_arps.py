"""Arps: THE SKALD plays a held chord. Pattern, rate, octaves, gate, swing and Saga are part of each sound."""

from voicing import *  # noqa: F401,F403
import fixed

UP, DOWN, UPDOWN, RANDOM, OVERTONE = 0, 1, 2, 3, 4
D32, D16T, D16, D8T, D8, D4 = 0, 1, 2, 3, 4, 5

# A sequenced pluck: short envelopes for separate steps, echo to fill the space between.
SEQ = base(arpon=1, arpmode=UP, arpdiv=D16, arpoct=1, arpgate=0.5, arpswing=0, arpsaga=0.2,
           o1shape=SAW, o2shape=PULSE, o2fine=6, oscmix=0.35, sub=0.15, cutoff=900, reso=0.35, fenv=0.5,
           fa=0.001, fd=0.16, fsus=0.05, fr=0.15, fkey=0.4, fvel=0.35, aa=0.001, ad=0.25, asus=0.2, ar=0.15,
           bridge=0.5, age=0.35, chorus=1, echodiv=2, echofb=0.35, echomix=0.14, rvbsize=0.55, rvbmix=0.12)

# Bell-like steps for OVERTONE and glassy patterns: sines with a ringing partial.
GLASS = base(SEQ, o1shape=SINE, o2shape=SINE, o2oct=4, o2fine=0, oscmix=0.3, ringmod=0.2, sub=0,
             cutoff=3500, reso=0.1, fenv=0.2, ad=0.6, asus=0, ar=0.5, bridge=0.8, age=0.1, rvbmix=0.22,
             rvbsize=0.8, bloom=0.5, settle=0.4)

# Low sequenced bass lines.
BASSLINE = base(SEQ, voicemode=POLY, arpoct=0, o1oct=1, o2oct=1, sub=0.45, cutoff=400, reso=0.45,
                fenv=0.6, fd=0.14, asus=0.5, echomix=0, rvbmix=0.03, chorus=0)

PRESETS = [
    P("Berlin Cascade", SEQ, arpmode=UPDOWN, arpdiv=D16, arpoct=2, o1shape=SAW, cutoff=700, reso=0.5,
      lforate=0.1, lfocut=0.2, echodiv=3, echofb=0.45, echomix=0.2, bridge=0.25, age=0.5),
    # A doubled tube: two pulses a few cents apart, spread, short steps.
    P("Neon Staircase", SEQ, arpmode=UP, arpdiv=D16, arpoct=2, o1shape=PULSE, pwidth=0.25, cutoff=1200,
      ad=0.15, ar=0.1, uvoices=2, udetune=0.08, width=0.7, bridge=0.9, age=0.05, chorus=2),
    P("Runes of Dawn", GLASS, arpmode=UP, arpdiv=D8, arpoct=1, arpgate=0.8, arpsaga=0.4, o1shape=TRI,
      ringmod=0.1, echodiv=4, echofb=0.4, echomix=0.18),
    P("Midnight Sequencer", SEQ, arpmode=UP, arpdiv=D16, arpoct=0, arpgate=0.35, cutoff=600, reso=0.55,
      fdrive=2.2, age=0.4, bridge=0.35, rvbmix=0.2),
    # Staccato acid: a short decay to a low sustain, the resonance swept by a moderate envelope.
    P("Acid Pilgrim", BASSLINE, arpmode=RANDOM, arpdiv=D16, arpoct=0, arpgate=0.55, arpsaga=0.5,
      o2on=0, oscmix=0, sub=0, reso=0.65, fenv=0.4, fdrive=1.6, cutoff=240, ad=0.12, asus=0.06,
      voicemode=POLY, echodiv=2, echofb=0.3, echomix=0.08),
    # Glass steps that ring on in close copies beat slowly, as struck glass does; the copies spread wide.
    P("Glass Pinpricks", GLASS, arpmode=RANDOM, arpdiv=D32, arpoct=2, arpgate=0.2, o1oct=3, ad=0.12,
      ar=0.15, cutoff=2800, uvoices=3, udetune=0.03, width=1, echodiv=1, echofb=0.5, echomix=0.2),
    P("Motorik Pulse", BASSLINE, arpmode=UP, arpdiv=D8, arpoct=0, arpgate=0.55, arpsaga=0, o1oct=2,
      cutoff=700, fenv=0.4, bridge=0.3, age=0.45),
    P("Aurora Lattice", SEQ, arpmode=UPDOWN, arpdiv=D16T, arpoct=1, uvoices=3, udetune=0.15, width=0.8,
      cutoff=1300, rvbmix=0.28, rvbsize=0.85, echodiv=4, echomix=0.18),
    P("Descent to Nidavellir", SEQ, arpmode=DOWN, arpdiv=D16, arpoct=2, cutoff=500, reso=0.45, o1oct=1,
      fdrive=2.5, mojo=0.2, age=0.6, echodiv=3, echofb=0.5),
    P("Rune Bassline", BASSLINE, arpmode=UPDOWN, arpdiv=D8, arpoct=1, arpswing=0.15, arpgate=0.6),
    P("Frostbite Keys", SEQ, arpmode=UP, arpdiv=D8T, arpoct=1, arpgate=0.4, o1shape=PULSE,
      o2shape=NARROW, cutoff=2000, reso=0.3, bridge=0.85, age=0.05, ad=0.125, ar=0.08, asus=0.1),
    P("Valkyrie Ride", SEQ, arpmode=UP, arpdiv=D16T, arpoct=2, arpgate=0.6, uvoices=3, udetune=0.12,
      width=0.6, cutoff=1100, fdrive=2, echodiv=1),
    P("Glimmra Overtones", GLASS, arpmode=OVERTONE, arpdiv=D16, arpoct=1, arpgate=0.55, arpsaga=0.3,
      ad=0.45, ar=0.4, cutoff=2800, uvoices=3, udetune=0.03, width=0.6),
    P("Glass Harmonic Rain", GLASS, arpmode=OVERTONE, arpdiv=D16T, arpoct=2, arpgate=0.3, o1oct=3,
      ad=0.35, ar=0.3, cutoff=2500, uvoices=5, udetune=0.03, width=1, echodiv=2, echofb=0.45, echomix=0.2),
    P("Heimdall's Bells", GLASS, arpmode=OVERTONE, arpdiv=D8, arpoct=1, arpgate=0.9, ad=0.9, ar=0.9,
      cutoff=2500, ringmod=0.35, uvoices=3, udetune=0.04, width=0.7, rvbmix=0.32, rvbsize=0.95),
    P("Runes of Light", GLASS, arpmode=UPDOWN, arpdiv=D16, arpoct=2, arpsaga=0.45, o1shape=TRI,
      uvoices=3, width=0.7, udetune=0.06),
    P("Yggdrasil Shimmer", GLASS, arpmode=RANDOM, arpdiv=D16, arpoct=2, arpgate=0.45, o2fine=12,
      uvoices=3, width=0.9, udetune=0.1, rvbmix=0.3, bloom=0.7),
    P("Aurora Overtone", GLASS, arpmode=OVERTONE, arpdiv=D8T, arpoct=2, o1shape=TRISAW, ringmod=0,
      cutoff=2200, chorus=1, rvbmix=0.28),
    P("Ratatosk's Run", SEQ, arpmode=UPDOWN, arpdiv=D32, arpoct=2, arpgate=0.35, arpsaga=0.5,
      cutoff=1400, bridge=0.7, ad=0.125, ar=0.08, asus=0.1),
    P("Frost Crystal Cascade", GLASS, arpmode=DOWN, arpdiv=D16, arpoct=2, arpgate=0.35, o2fine=24,
      ad=0.45, ar=0.4, cutoff=2800, uvoices=3, udetune=0.04, width=0.8, echodiv=3, echofb=0.5, echomix=0.2),
    P("The Golden Ladder", SEQ, arpmode=UP, arpdiv=D8, arpoct=2, arpgate=0.7, o1shape=TRISAW,
      cutoff=1500, mojo=0.2, bloom=0.4, settle=0.6, echodiv=4),
    # A band-pass voice that holds each step: longer gate and sustain, a resonant, driven band.
    P("Spectral Wanderer", SEQ, arpmode=RANDOM, arpdiv=D8, arpoct=2, arpsaga=0.7, arpgate=0.7, ringmod=0.2,
      cutoff=900, fenv=0.3, fmode=BP12, reso=0.55, fdrive=2.5, ad=0.4, asus=0.6, ar=0.4, lforate=0.2, lfocut=0.2,
      rvbmix=0.25),
    P("Muspelheim Sparks", SEQ, arpmode=RANDOM, arpdiv=D32, arpoct=2, arpgate=0.25, crossmod=0.3,
      fdrive=4, cutoff=2500, reso=0.4, mojo=0.3, bridge=0.65, ad=0.125, ar=0.08, asus=0.1),
    P("Well of Urd", GLASS, arpmode=DOWN, arpdiv=D8, arpoct=1, arpgate=0.7, arpsaga=0.5, o1shape=TRI,
      cutoff=1800, echodiv=5, echofb=0.55, echomix=0.2, rvbmix=0.3),
    P("Runes of the Wanderer", SEQ, arpmode=UPDOWN, arpdiv=D8T, arpoct=1, arpswing=0.2, arpsaga=0.55,
      o1shape=TRISAW, cutoff=1100, age=0.5),
    fixed.SKALDS_FIRST_VERSE,
    P("Bridge of Whispered Fates", SEQ, arpmode=RANDOM, arpdiv=D16T, arpoct=1, arpgate=0.4, arpsaga=0.8,
      noise=0.05, cutoff=1200, bridge=0.5, breath=0.2, rvbmix=0.25, ad=0.125, ar=0.08, asus=0.1),
    P("Ravens Counting Stars", GLASS, arpmode=UP, arpdiv=D16, arpoct=2, arpgate=0.25, arpswing=0.3,
      arpsaga=0.6, o1oct=3, o2fine=7, ringmod=0.3, ad=0.45, ar=0.4, cutoff=2800, uvoices=3, udetune=0.03,
      width=0.7, echodiv=1, echomix=0.18),
    P("Torchlit Longhouse", SEQ, arpmode=UPDOWN, arpdiv=D8, arpoct=0, arpswing=0.35, arpgate=0.65,
      o1shape=TRISAW, o2shape=SAW, cutoff=800, mojo=0.2, age=0.6, bridge=0.2),
    P("Mistward Ghost Notes", SEQ, arpmode=RANDOM, arpdiv=D16, arpoct=1, arpgate=0.3, arpsaga=1,
      o1shape=TRI, cutoff=900, noise=0.03, rvbmix=0.3, echodiv=4),
    P("The Long Road North", SEQ, arpmode=UP, arpdiv=D8, arpoct=2, arpgate=0.75, arpsaga=0.35,
      uvoices=3, udetune=0.1, width=0.6, cutoff=1000, lforate=0.07, lfocut=0.2, rvbmix=0.25),
    P("Frostglass Cadence", GLASS, arpmode=UPDOWN, arpdiv=D8T, arpoct=1, arpgate=0.5, arpswing=0.1,
      o1shape=TRI, o2fine=5, ringmod=0.1, cutoff=4000),
    P("Trickster's Ledger", SEQ, arpmode=RANDOM, arpdiv=D16, arpoct=2, arpswing=0.45, arpgate=0.35,
      arpsaga=0.75, o1shape=PULSE, pwidth=-0.3, cutoff=1300, reso=0.45, ad=0.125, ar=0.08, asus=0.1),
    P("Amberhall Procession", SEQ, arpmode=UP, arpdiv=D4, arpoct=1, arpgate=0.85, arpsaga=0.15,
      o1shape=SAW, aa=0.01, ad=0.6, asus=0.5, ar=0.4, cutoff=900, age=0.55, bridge=0.25, rvbmix=0.25),
    P("Emberfall Riddles", SEQ, arpmode=DOWN, arpdiv=D16T, arpoct=2, arpsaga=0.65, arpswing=0.2,
      fdrive=2.8, cutoff=700, reso=0.5, mojo=0.25, echodiv=5, echofb=0.45, ad=0.125, ar=0.08, asus=0.1),
    P("Seeress at the Well", GLASS, arpmode=OVERTONE, arpdiv=D4, arpoct=2, arpgate=0.95, arpsaga=0.6,
      ad=1.4, ar=1.4, cutoff=2800, uvoices=3, udetune=0.02, width=0.8, bloom=0.9, breath=0.2, rvbmix=0.35,
      rvbsize=1),
]
