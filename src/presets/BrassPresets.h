// Brass presets, rows 173 to 197 of the factory bank.
// Spelled out from scripts/bank/sheet_brass.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "presets/FactoryBank.h"

namespace glimmra
{
// 173 Jupiter Fanfare
inline constexpr PresetValue p173[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.1f }, { ids::width, 0.6f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.1f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1100.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.06f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.03f }, { ids::ad, 0.5f }, { ids::asus, 0.623f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.3f }, { ids::age, 0.4f }, { ids::chorus, 2.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 174 Oberheim Section
inline constexpr PresetValue p174[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 11.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 800.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 1.0f }, { ids::fa, 0.06f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.03f }, { ids::ad, 0.5f }, { ids::asus, 0.402f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.25f }, { ids::age, 0.5f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 175 Glimmra Brass Stab
inline constexpr PresetValue p175[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1100.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.5f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.25f }, { ids::fsus, 0.15f },
    { ids::fr, 0.35f }, { ids::aa, 0.002f }, { ids::ad, 0.35f }, { ids::asus, 0.414f }, { ids::ar, 0.2f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 176 Valkyrie Horns
inline constexpr PresetValue p176[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 0.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.12f }, { ids::width, 0.7f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1000.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.06f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.03f }, { ids::ad, 0.5f }, { ids::asus, 0.85f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 177 Analog Powerbrass
inline constexpr PresetValue p177[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.2f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1200.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.55f }, { ids::fdrive, 3.5f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.06f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.03f }, { ids::ad, 0.5f }, { ids::asus, 0.324f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.3f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.3f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 178 Solitude Trumpet
inline constexpr PresetValue p178[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 4.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.03f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 900.0f },
    { ids::reso, 0.25f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 1.0f }, { ids::fa, 0.12f }, { ids::fd, 0.8f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.05f }, { ids::ad, 0.5f }, { ids::asus, 0.417f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.2f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.016f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.1f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 179 Midgard Muscle
inline constexpr PresetValue p179[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.3f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 800.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.55f }, { ids::fdrive, 3.0f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.5f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.25f }, { ids::fsus, 0.15f },
    { ids::fr, 0.35f }, { ids::aa, 0.002f }, { ids::ad, 0.35f }, { ids::asus, 0.435f }, { ids::ar, 0.2f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.25f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 180 Prophet Brass V
inline constexpr PresetValue p180[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.06f }, { ids::cutoff, 850.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.08f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.03f }, { ids::ad, 0.5f }, { ids::asus, 0.312f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.28f }, { ids::age, 0.5f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 181 Ragnarok Blast
inline constexpr PresetValue p181[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1400.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.55f }, { ids::fdrive, 5.0f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.5f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.25f }, { ids::fsus, 0.15f },
    { ids::fr, 0.35f }, { ids::aa, 0.002f }, { ids::ad, 0.35f }, { ids::asus, 0.553f }, { ids::ar, 0.2f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.6f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.4f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 182 Fjord Ensemble
inline constexpr PresetValue p182[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.16f }, { ids::width, 0.85f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1425.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.06f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.08f }, { ids::ad, 0.5f }, { ids::asus, 1.0f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.3f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.26f }, { ids::out, 0.0f }
};
// 183 Neon Horn Line
inline constexpr PresetValue p183[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1600.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.5f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.25f }, { ids::fsus, 0.15f },
    { ids::fr, 0.35f }, { ids::aa, 0.002f }, { ids::ad, 0.35f }, { ids::asus, 0.3f }, { ids::ar, 0.2f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.25f }, { ids::echomix, 0.12f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 184 Skald Brass Riff
inline constexpr PresetValue p184[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1000.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.5f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.25f }, { ids::fsus, 0.15f },
    { ids::fr, 0.35f }, { ids::aa, 0.002f }, { ids::ad, 0.5f }, { ids::asus, 0.4f }, { ids::ar, 0.2f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.45f }, { ids::age, 0.4f }, { ids::chorus, 2.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 185 Valhalla Stab
inline constexpr PresetValue p185[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.8f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1300.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.5f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.25f }, { ids::fsus, 0.15f },
    { ids::fr, 0.35f }, { ids::aa, 0.002f }, { ids::ad, 0.35f }, { ids::asus, 0.928f }, { ids::ar, 0.2f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.35f }, { ids::out, 0.0f }
};
// 186 Rainbow Bridge Section
inline constexpr PresetValue p186[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.24f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1950.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.06f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.03f }, { ids::ad, 0.5f }, { ids::asus, 1.0f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.25f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.4f }, { ids::chorus, 3.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 187 Fenrir Lead
inline constexpr PresetValue p187[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f }, { ids::o2fine, 4.0f }, { ids::oscmix, 0.35f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.03f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1000.0f },
    { ids::reso, 0.3f }, { ids::fenv, 0.5f }, { ids::fdrive, 4.0f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.12f }, { ids::fd, 0.8f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.05f }, { ids::ad, 0.5f }, { ids::asus, 0.506f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.2f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.012f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.3f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 188 Gungnir Funk Hit
inline constexpr PresetValue p188[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 900.0f },
    { ids::reso, 0.3f }, { ids::fenv, 0.7f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f }, { ids::fvel, 0.5f },
    { ids::fmode, 1.0f }, { ids::fa, 0.005f }, { ids::fd, 0.12f }, { ids::fsus, 0.15f }, { ids::fr, 0.35f },
    { ids::aa, 0.002f }, { ids::ad, 0.4f }, { ids::asus, 0.0f }, { ids::ar, 0.24f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.55f }, { ids::age, 0.4f }, { ids::chorus, 1.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.65f },
    { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 189 Reed and Ember
inline constexpr PresetValue p189[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.97f }, { ids::o2oct, 2.0f }, { ids::o2fine, 4.0f }, { ids::oscmix, 0.35f },
    { ids::sub, 0.1f }, { ids::noise, 0.03f }, { ids::glide, 0.03f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.4f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1300.0f },
    { ids::reso, 0.3f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 1.0f }, { ids::fa, 0.12f }, { ids::fd, 0.8f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.05f }, { ids::ad, 0.5f }, { ids::asus, 0.393f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.2f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.012f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.2f }, { ids::bridge, 0.4f }, { ids::age, 0.55f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.15f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 190 Jotun Power Brass
inline constexpr PresetValue p190[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.55f },
    { ids::sub, 0.25f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.3f }, { ids::width, 0.6f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 700.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.6f }, { ids::fdrive, 4.0f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.06f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.03f }, { ids::ad, 0.5f }, { ids::asus, 0.478f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.35f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 191 Asgard Ensemble
inline constexpr PresetValue p191[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.2f }, { ids::width, 0.9f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1350.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.15f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.12f }, { ids::ad, 0.5f }, { ids::asus, 1.0f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.5f }, { ids::settle, 1.5f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 192 Nightfjord Brass
inline constexpr PresetValue p192[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 600.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.35f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.2f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.1f }, { ids::ad, 0.5f }, { ids::asus, 0.447f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.3f }, { ids::age, 0.5f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 193 Skald's Cry
inline constexpr PresetValue p193[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f }, { ids::o2fine, 4.0f }, { ids::oscmix, 0.35f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.07f }, { ids::voicemode, 2.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1100.0f },
    { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 1.0f }, { ids::fa, 0.12f }, { ids::fd, 0.8f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.05f }, { ids::ad, 0.5f }, { ids::asus, 0.426f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.2f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.02f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 194 Gjallarhorn Fanfare
inline constexpr PresetValue p194[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 3.0f }, { ids::oscmix, 0.35f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.08f }, { ids::width, 0.5f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 800.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.1f }, { ids::fd, 0.8f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.05f }, { ids::ad, 0.5f }, { ids::asus, 0.602f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.2f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.012f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 0.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.12f },
    { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.35f }, { ids::out, 0.0f }
};
// 195 Golden Horns
inline constexpr PresetValue p195[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1000.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.06f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.03f }, { ids::ad, 0.5f }, { ids::asus, 0.507f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.4f }, { ids::settle, 1.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.2f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 196 Mjolnir Brass
inline constexpr PresetValue p196[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.35f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1000.0f },
    { ids::reso, 0.25f }, { ids::fenv, 0.55f }, { ids::fdrive, 6.0f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.5f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.25f }, { ids::fsus, 0.15f },
    { ids::fr, 0.35f }, { ids::aa, 0.002f }, { ids::ad, 0.35f }, { ids::asus, 0.298f }, { ids::ar, 0.2f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.45f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 197 Vintage 1976
inline constexpr PresetValue p197[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 8.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 850.0f },
    { ids::reso, 0.12f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.8f }, { ids::fkey, 0.45f },
    { ids::fvel, 0.45f }, { ids::fmode, 1.0f }, { ids::fa, 0.06f }, { ids::fd, 0.5f }, { ids::fsus, 0.45f },
    { ids::fr, 0.35f }, { ids::aa, 0.03f }, { ids::ad, 0.5f }, { ids::asus, 0.323f }, { ids::ar, 0.3f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 5.0f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.0f }, { ids::settle, 2.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.0f }, { ids::age, 0.85f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.15f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.65f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
} // namespace glimmra
