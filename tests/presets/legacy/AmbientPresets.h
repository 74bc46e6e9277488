// Ambient presets, rows 303 to 316 of the factory bank.
// Spelled out from scripts/bank/sheet_ambient.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "LegacyFactoryTables.h"

namespace glimmra::legacy
{
// 303 Ginnungagap Drift
inline constexpr PresetValue p303[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.52f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 11.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.08f }, { ids::noise, 0.04f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1600.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 1.25f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.05f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.35f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.6f }, { ids::settle, 5.0f },
    { ids::breath, 0.35f }, { ids::bridge, 0.3f }, { ids::age, 0.45f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 304 Glimmra Aurora
inline constexpr PresetValue p304[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 11.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.05f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.26f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 2600.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 1.25f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.07f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.25f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.7f }, { ids::settle, 5.0f },
    { ids::breath, 0.35f }, { ids::bridge, 0.5f }, { ids::age, 0.45f }, { ids::chorus, 3.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 305 Well of Urd 2
inline constexpr PresetValue p305[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f }, { ids::o2fine, 0.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 2500.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 1.25f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.07f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.25f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.95f }, { ids::settle, 6.0f },
    { ids::breath, 0.35f }, { ids::bridge, 0.5f }, { ids::age, 0.45f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.65f }, { ids::echomix, 0.2f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 306 Frostmarrow
inline constexpr PresetValue p306[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.97f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f }, { ids::o2fine, 11.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.0f }, { ids::noise, 0.05f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.2f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1600.0f },
    { ids::reso, 0.3f }, { ids::fenv, 0.2f }, { ids::fdrive, 2.0f }, { ids::fkey, 0.2f }, { ids::fvel, 0.15f },
    { ids::fmode, 1.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f }, { ids::fr, 5.0f },
    { ids::aa, 2.5f }, { ids::ad, 3.0f }, { ids::asus, 0.9f }, { ids::ar, 5.5f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 0.07f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.004f }, { ids::lfocut, 0.25f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.6f }, { ids::settle, 5.0f }, { ids::breath, 0.35f },
    { ids::bridge, 0.85f }, { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f }, { ids::rvbsize, 0.95f },
    { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f }, { ids::benddown, 2.0f },
    { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f }, { ids::atvib, 0.0f },
    { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 307 Mimir's Whisper
inline constexpr PresetValue p307[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 11.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.1f }, { ids::noise, 0.12f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1100.0f },
    { ids::reso, 0.4f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f }, { ids::fvel, 0.15f },
    { ids::fmode, 1.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f }, { ids::fr, 5.0f },
    { ids::aa, 1.25f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 0.11f }, { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f },
    { ids::lfopitch, 0.004f }, { ids::lfocut, 0.4f }, { ids::arpon, 0.0f }, { ids::arpmode, 0.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.25f }, { ids::bloom, 0.6f }, { ids::settle, 5.0f }, { ids::breath, 0.5f },
    { ids::bridge, 0.5f }, { ids::age, 0.45f }, { ids::chorus, 1.0f }, { ids::mojo, 0.0f },
    { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f }, { ids::rvbsize, 0.95f },
    { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f }, { ids::benddown, 2.0f },
    { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f }, { ids::atvib, 0.0f },
    { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 308 Luminous Fathom
inline constexpr PresetValue p308[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.52f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f }, { ids::o2fine, 4.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.08f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 2000.0f },
    { ids::reso, 0.35f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 1.25f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.05f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.45f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.6f }, { ids::settle, 5.0f },
    { ids::breath, 0.35f }, { ids::bridge, 0.5f }, { ids::age, 0.45f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.7f }, { ids::echomix, 0.2f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 309 Helheim Mist
inline constexpr PresetValue p309[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, -23.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.05f }, { ids::noise, 0.08f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.1f }, { ids::crossmod, 0.0f }, { ids::cutoff, 900.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 1.25f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.07f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.25f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.6f }, { ids::settle, 5.0f },
    { ids::breath, 0.35f }, { ids::bridge, 0.05f }, { ids::age, 0.9f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.1f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 310 Yggdrasil Hum
inline constexpr PresetValue p310[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 1.0f },
    { ids::o2shape, 0.0f }, { ids::o2oct, 2.0f }, { ids::o2fine, 2.0f }, { ids::oscmix, 0.5f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.1f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 700.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 2.5f }, { ids::ad, 3.0f }, { ids::asus, 0.9f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.07f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.25f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.8f }, { ids::settle, 7.0f },
    { ids::breath, 0.35f }, { ids::bridge, 0.5f }, { ids::age, 0.45f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 311 Static Nebula
inline constexpr PresetValue p311[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 11.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.1f }, { ids::noise, 0.15f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.12f }, { ids::cutoff, 2400.0f },
    { ids::reso, 0.35f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 1.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 1.25f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.2f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.5f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.6f }, { ids::settle, 5.0f },
    { ids::breath, 0.35f }, { ids::bridge, 0.5f }, { ids::age, 0.45f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 312 Vanaheim Glow
inline constexpr PresetValue p312[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f }, { ids::o2fine, 5.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 2200.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 1.25f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.07f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.25f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.9f }, { ids::settle, 5.0f },
    { ids::breath, 0.35f }, { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 2.0f },
    { ids::mojo, 0.1f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 313 Breath of Embla
inline constexpr PresetValue p313[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 11.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.1f }, { ids::noise, 0.09f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 5.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1800.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 1.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 1.75f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.07f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.01f }, { ids::lfocut, 0.25f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.6f }, { ids::settle, 5.0f },
    { ids::breath, 0.6f }, { ids::bridge, 0.5f }, { ids::age, 0.45f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.42f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 314 Aurora Over Glimmra
inline constexpr PresetValue p314[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 11.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.1f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 7.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1500.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 1.5f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.09f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.3f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.6f }, { ids::settle, 5.0f },
    { ids::breath, 0.35f }, { ids::bridge, 0.7f }, { ids::age, 0.45f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.48f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 315 Hall of Echoes
inline constexpr PresetValue p315[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 11.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.05f }, { ids::noise, 0.0f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1400.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.35f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 0.05f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 0.05f }, { ids::ad, 2.5f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.07f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.25f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.6f }, { ids::settle, 5.0f },
    { ids::breath, 0.35f }, { ids::bridge, 0.5f }, { ids::age, 0.45f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.7f }, { ids::echomix, 0.28f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.35f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
// 316 Mist of Niflheim
inline constexpr PresetValue p316[] = {
    { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f }, { ids::o2fine, 11.0f }, { ids::oscmix, 0.45f },
    { ids::sub, 0.05f }, { ids::noise, 0.1f }, { ids::glide, 0.0f }, { ids::voicemode, 0.0f },
    { ids::uvoices, 3.0f }, { ids::udetune, 0.3f }, { ids::width, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1300.0f },
    { ids::reso, 0.15f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.2f },
    { ids::fvel, 0.15f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 4.0f }, { ids::fsus, 0.6f },
    { ids::fr, 5.0f }, { ids::aa, 1.25f }, { ids::ad, 3.0f }, { ids::asus, 1.0f }, { ids::ar, 5.5f },
    { ids::fsync, 0.0f }, { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f },
    { ids::frdiv, 2.0f }, { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f },
    { ids::fenvon, 1.0f }, { ids::lfoon, 1.0f }, { ids::lforate, 0.06f }, { ids::lfosync, 0.0f },
    { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.004f }, { ids::lfocut, 0.3f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }, { ids::bloom, 0.6f }, { ids::settle, 5.0f },
    { ids::breath, 0.45f }, { ids::bridge, 0.35f }, { ids::age, 0.6f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.46f }, { ids::out, 0.0f }, { ids::bendup, 2.0f },
    { ids::benddown, 2.0f }, { ids::mwvib, 0.2f }, { ids::mwcut, 0.0f }, { ids::atcut, 0.0f },
    { ids::atvib, 0.0f }, { ids::vellevel, 0.75f }, { ids::oschq, 0.0f }
};
} // namespace glimmra::legacy
