// Bass presets, rows 0 to 38 of the factory bank.
// Spelled out from scripts/bank/sheet_bass.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "presets/FactoryBank.h"

namespace glimmra
{
// 0 Mimir's Root
inline constexpr PresetValue p0[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.32f }, { ids::sub, 0.55f }, { ids::cutoff, 320.0f },
    { ids::reso, 0.18f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.6f }, { ids::fmode, 0.0f },
    { ids::fa, 0.004f }, { ids::fd, 0.22f }, { ids::fsus, 0.25f }, { ids::fr, 0.28f }, { ids::aa, 0.004f },
    { ids::ad, 0.3f }, { ids::asus, 0.7f }, { ids::ar, 1.528f }, { ids::age, 0.4f }, { ids::chorus, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.1f },
    { ids::voicemode, 1.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f },
    { ids::fkey, 0.448f }, { ids::fvel, 0.246f }, { ids::bridge, 0.34f }, { ids::echomix, 0.0f },
    { ids::echofb, 0.0f }, { ids::rvbmix, 0.0f }, { ids::rvbsize, 0.35f }, { ids::o1on, 1.0f },
    { ids::o2on, 1.0f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::out, 0.0f }
};
// 1 Moog Glimmra
inline constexpr PresetValue p1[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 0.0f }, { ids::o2fine, -4.0f }, { ids::oscmix, 0.4f },
    { ids::sub, 0.5f }, { ids::noise, 0.0f }, { ids::glide, 0.04f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 280.0f },
    { ids::reso, 0.32f }, { ids::fenv, 0.5f }, { ids::fdrive, 2.8f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.35f }, { ids::fsus, 0.15f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.645f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.2f }, { ids::age, 0.4f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.25f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 2 Juno Fjord
inline constexpr PresetValue p2[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.875f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.6f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.3f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.25f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 520.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.35f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.3f }, { ids::fsus, 0.1f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.75f }, { ids::ar, 0.2f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.3f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 3 Oberheim Oak
inline constexpr PresetValue p3[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 9.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.3f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 420.0f },
    { ids::reso, 0.25f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 1.0f }, { ids::fa, 0.003f }, { ids::fd, 0.45f }, { ids::fsus, 0.35f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.603f }, { ids::ar, 0.18f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.25f }, { ids::age, 0.45f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 4 Jotun Stomp
inline constexpr PresetValue p4[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 0.0f },
    { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.7f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 118.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.6f }, { ids::fdrive, 4.0f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.18f }, { ids::fsus, 0.05f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.25f }, { ids::asus, 0.21f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.4f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 5 Sub of Ymir
inline constexpr PresetValue p5[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.55f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 90.0f },
    { ids::reso, 0.0f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.5f }, { ids::fvel, 0.1f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.25f }, { ids::fsus, 0.2f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.35f }, { ids::ar, 0.15f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.5f }, { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 6 Acid Runa
inline constexpr PresetValue p6[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.0f }, { ids::noise, 0.0f }, { ids::glide, 0.06f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 150.0f },
    { ids::reso, 0.78f }, { ids::fenv, 0.7f }, { ids::fdrive, 2.5f }, { ids::fkey, 0.3f }, { ids::fvel, 0.5f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.22f }, { ids::fsus, 0.0f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.297f }, { ids::ar, 0.08f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.12f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 7 Jupiter Keel
inline constexpr PresetValue p7[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.875f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 7.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.3f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.15f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 600.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f }, { ids::fvel, 0.3f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.5f }, { ids::fsus, 0.3f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.473f }, { ids::ar, 0.2f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.35f }, { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 8 Pluck of Ratatosk
inline constexpr PresetValue p8[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.3f },
    { ids::sub, 0.4f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 350.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.65f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.12f }, { ids::fsus, 0.0f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.249f }, { ids::asus, 0.0f }, { ids::ar, 0.059f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 9 Rune Round
inline constexpr PresetValue p9[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.6f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.0f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.2f },
    { ids::sub, 0.6f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1350.0f },
    { ids::reso, 0.05f }, { ids::fenv, 0.25f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.3f }, { ids::fsus, 0.4f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.822f }, { ids::ar, 0.15f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.38f }, { ids::age, 0.4f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 10 Prophet Peat
inline constexpr PresetValue p10[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.4f },
    { ids::sub, 0.45f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.2f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.12f }, { ids::cutoff, 420.0f },
    { ids::reso, 0.25f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.35f }, { ids::fsus, 0.2f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.5f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.28f }, { ids::age, 0.5f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 11 Gungnir Growl
inline constexpr PresetValue p11[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.35f },
    { ids::sub, 0.35f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.35f }, { ids::cutoff, 170.0f },
    { ids::reso, 0.45f }, { ids::fenv, 0.5f }, { ids::fdrive, 4.5f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.4f }, { ids::fsus, 0.3f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.262f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 3.5f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.12f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.3f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 12 Midgard Deep
inline constexpr PresetValue p12[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 0.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 3.0f }, { ids::oscmix, 0.3f },
    { ids::sub, 0.6f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 345.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.4f }, { ids::fsus, 0.2f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.794f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 13 Jotun Acid
inline constexpr PresetValue p13[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.875f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.15f }, { ids::noise, 0.0f }, { ids::glide, 0.06f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 260.0f },
    { ids::reso, 0.45f }, { ids::fenv, 0.5f }, { ids::fdrive, 5.0f }, { ids::fkey, 0.3f }, { ids::fvel, 0.5f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.3f }, { ids::fsus, 0.0f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.15f }, { ids::asus, 0.2f }, { ids::ar, 0.08f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.42f }, { ids::age, 0.5f }, { ids::chorus, 0.0f }, { ids::mojo, 0.25f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 14 Glimmra Reese
inline constexpr PresetValue p14[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 18.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.35f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.15f }, { ids::width, 0.25f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1050.0f },
    { ids::reso, 0.1f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f }, { ids::fvel, 0.3f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.5f }, { ids::fsus, 0.6f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 1.0f }, { ids::ar, 0.18f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 0.25f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 15 Muspel Growl
inline constexpr PresetValue p15[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.35f },
    { ids::sub, 0.45f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.25f }, { ids::cutoff, 260.0f },
    { ids::reso, 0.4f }, { ids::fenv, 0.35f }, { ids::fdrive, 6.0f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.25f }, { ids::fsus, 0.2f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.15f }, { ids::asus, 0.3f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 6.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.3f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.3f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.4f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 16 Draugr Depths
inline constexpr PresetValue p16[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 0.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.45f }, { ids::noise, 0.05f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 140.0f },
    { ids::reso, 0.35f }, { ids::fenv, 0.25f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.6f }, { ids::fsus, 0.2f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 1.0f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.1f }, { ids::age, 0.8f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 17 Squelch Serpent
inline constexpr PresetValue p17[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.3f }, { ids::noise, 0.0f }, { ids::glide, 0.08f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 420.0f },
    { ids::reso, 0.7f }, { ids::fenv, 0.6f }, { ids::fdrive, 3.0f }, { ids::fkey, 0.3f }, { ids::fvel, 0.45f },
    { ids::fmode, 1.0f }, { ids::fa, 0.003f }, { ids::fd, 0.15f }, { ids::fsus, 0.0f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.15f }, { ids::asus, 0.3f }, { ids::ar, 0.08f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 18 Yggdrasil Wobble
inline constexpr PresetValue p18[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 18.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.5f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.15f }, { ids::width, 0.25f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 450.0f },
    { ids::reso, 0.5f }, { ids::fenv, 0.0f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f }, { ids::fvel, 0.3f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.5f }, { ids::fsus, 0.6f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 1.0f }, { ids::ar, 0.18f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 0.25f }, { ids::lfosync, 1.0f }, { ids::lfodiv, 1.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.45f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 19 Iron Fenrir
inline constexpr PresetValue p19[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f }, { ids::o2fine, 30.0f }, { ids::oscmix, 0.55f },
    { ids::sub, 0.4f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 1.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 450.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.45f }, { ids::fdrive, 3.5f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.2f }, { ids::fsus, 0.2f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.262f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.75f }, { ids::age, 0.15f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 20 Nidhogg Prowl
inline constexpr PresetValue p20[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 0.0f }, { ids::o2fine, -3.0f }, { ids::oscmix, 0.35f },
    { ids::sub, 0.5f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 270.0f },
    { ids::reso, 0.4f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f }, { ids::fvel, 0.3f },
    { ids::fmode, 0.0f }, { ids::fa, 0.25f }, { ids::fd, 0.8f }, { ids::fsus, 0.3f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.861f }, { ids::ar, 0.35f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 0.4f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.01f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.42f }, { ids::age, 0.6f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 21 Ginnungagap
inline constexpr PresetValue p21[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 0.0f },
    { ids::o2shape, 0.3f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.4f },
    { ids::sub, 0.4f }, { ids::noise, 0.08f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 300.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f }, { ids::fvel, 0.3f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.25f }, { ids::fsus, 0.2f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 1.0f }, { ids::ar, 1.5f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.42f }, { ids::age, 0.5f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.9f },
    { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 22 Ashen Reese
inline constexpr PresetValue p22[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 18.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.35f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.2f }, { ids::width, 0.25f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 675.0f },
    { ids::reso, 0.1f }, { ids::fenv, 0.1f }, { ids::fdrive, 3.0f }, { ids::fkey, 0.35f }, { ids::fvel, 0.3f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.5f }, { ids::fsus, 0.6f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.653f }, { ids::ar, 0.18f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 0.25f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.15f }, { ids::age, 0.7f }, { ids::chorus, 0.0f }, { ids::mojo, 0.3f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 23 Ragnarok Scream
inline constexpr PresetValue p23[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.35f },
    { ids::sub, 0.3f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.3f }, { ids::cutoff, 250.0f },
    { ids::reso, 0.7f }, { ids::fenv, 0.75f }, { ids::fdrive, 7.0f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.4f }, { ids::fsus, 0.2f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.297f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.5f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 24 Pulse Warg
inline constexpr PresetValue p24[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.9f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.3f },
    { ids::sub, 0.3f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, -0.3f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 400.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f }, { ids::fvel, 0.1f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.2f }, { ids::fsus, 0.2f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.27f }, { ids::ar, 0.12f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 1.0f }, { ids::lfodiv, 0.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.2f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 25 Neuro Glimmra
inline constexpr PresetValue p25[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 18.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.15f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.15f }, { ids::width, 0.25f }, { ids::osync, 1.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.4f }, { ids::cutoff, 600.0f },
    { ids::reso, 0.45f }, { ids::fenv, 0.1f }, { ids::fdrive, 5.0f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 1.0f }, { ids::fa, 0.003f }, { ids::fd, 0.5f }, { ids::fsus, 0.6f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.12f }, { ids::asus, 0.3f }, { ids::ar, 0.18f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.25f }, { ids::lfosync, 1.0f },
    { ids::lfodiv, 1.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.4f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.2f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 26 Twin Saga
inline constexpr PresetValue p26[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f }, { ids::o2fine, 3.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.45f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 320.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.3f }, { ids::fsus, 0.2f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.15f }, { ids::asus, 0.25f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 27 Grendel Snarl
inline constexpr PresetValue p27[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.35f },
    { ids::sub, 0.25f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.2f }, { ids::cutoff, 240.0f },
    { ids::reso, 0.6f }, { ids::fenv, 0.55f }, { ids::fdrive, 5.5f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.16f }, { ids::fsus, 0.2f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.22f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.42f }, { ids::age, 0.6f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 28 Midgard Sub
inline constexpr PresetValue p28[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.0f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.4f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 70.0f },
    { ids::reso, 0.05f }, { ids::fenv, 0.0f }, { ids::fdrive, 1.6f }, { ids::fkey, 1.0f }, { ids::fvel, 0.2f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.3f }, { ids::fsus, 0.4f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.7f }, { ids::ar, 0.15f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.8f }, { ids::age, 0.05f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 29 R&B Pillow
inline constexpr PresetValue p29[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.3f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.0f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.2f },
    { ids::sub, 0.5f }, { ids::noise, 0.0f }, { ids::glide, 0.05f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 361.0f },
    { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.3f }, { ids::fsus, 0.4f },
    { ids::fr, 0.2f }, { ids::aa, 0.01f }, { ids::ad, 0.2f }, { ids::asus, 0.556f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.3f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 30 House Foundation
inline constexpr PresetValue p30[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.875f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.4f },
    { ids::sub, 0.45f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 300.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.35f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.18f }, { ids::fsus, 0.1f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.15f }, { ids::asus, 0.14f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 31 Glimmra Root
inline constexpr PresetValue p31[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.35f },
    { ids::sub, 0.45f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 450.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f }, { ids::fvel, 0.3f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.28f }, { ids::fsus, 0.2f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.768f }, { ids::ar, 0.12f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::mojo, 0.2f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 32 Pop Round
inline constexpr PresetValue p32[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.3f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.0f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.5f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 300.0f },
    { ids::reso, 0.05f }, { ids::fenv, 0.25f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.5f },
    { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.2f }, { ids::fsus, 0.4f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.35f }, { ids::ar, 0.15f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.7f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 33 FM Kiss
inline constexpr PresetValue p33[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.0f }, { ids::o2oct, 2.0f }, { ids::o2fine, 0.0f }, { ids::oscmix, 0.25f },
    { ids::sub, 0.15f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.45f }, { ids::cutoff, 35.0f },
    { ids::reso, 0.05f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.6f }, { ids::fkey, 1.0f }, { ids::fvel, 0.3f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.15f }, { ids::fsus, 0.4f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.6f }, { ids::asus, 0.3f }, { ids::ar, 0.15f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.7f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 34 Velvet Fingers
inline constexpr PresetValue p34[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.45f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.0f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.2f },
    { ids::sub, 0.6f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1425.0f },
    { ids::reso, 0.05f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.15f }, { ids::fsus, 0.2f },
    { ids::fr, 0.2f }, { ids::aa, 0.004f }, { ids::ad, 0.6f }, { ids::asus, 0.716f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 35 Clean Machine
inline constexpr PresetValue p35[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.2f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 280.0f },
    { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 2.0f }, { ids::fkey, 0.5f }, { ids::fvel, 0.15f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.25f }, { ids::fsus, 0.2f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.25f }, { ids::ar, 0.12f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.9f }, { ids::age, 0.02f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 36 Night Drive
inline constexpr PresetValue p36[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f },
    { ids::sub, 0.45f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 650.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.6f }, { ids::fkey, 0.35f }, { ids::fvel, 0.3f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.15f }, { ids::fsus, 0.2f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.73f }, { ids::ar, 0.12f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.6f }, { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.35f },
    { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 37 Sine Cathedral
inline constexpr PresetValue p37[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.0f }, { ids::o2oct, 2.0f }, { ids::o2fine, 0.0f }, { ids::oscmix, 0.2f },
    { ids::sub, 0.35f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 100.0f },
    { ids::reso, 0.05f }, { ids::fenv, 0.0f }, { ids::fdrive, 1.6f }, { ids::fkey, 1.0f }, { ids::fvel, 0.2f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.3f }, { ids::fsus, 0.4f }, { ids::fr, 0.2f },
    { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.9f }, { ids::ar, 0.8f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.42f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f },
    { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 38 Tape Warmth
inline constexpr PresetValue p38[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.4f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 1.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 380.0f },
    { ids::reso, 0.2f }, { ids::fenv, 0.45f }, { ids::fdrive, 2.2f }, { ids::fkey, 0.35f },
    { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.25f }, { ids::fsus, 0.2f },
    { ids::fr, 0.2f }, { ids::aa, 0.003f }, { ids::ad, 0.2f }, { ids::asus, 0.881f }, { ids::ar, 0.12f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.15f }, { ids::age, 0.6f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.35f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.35f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
} // namespace glimmra
