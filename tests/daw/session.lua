-- Drives the DAW's headless Lua session tool through one step of the host check.
-- Settings come from the environment, results go to standard output as lines
--   RESULT <key> <value>
-- for tests/daw/check.py to read. A failure of the instrument or of the session ends the
-- script with "FAIL <reason>" and a non-zero exit status.
--
-- Each step does at most one export: the tool itself now and then corrupts its heap in a run
-- (with the host's own synth as often as with this instrument), and a short run is cheaper to
-- repeat.
--
--   GLIMMRA_STEP       create | default | automated | edit | reopen
--   GLIMMRA_SESSION    the session's folder (its snapshot has the folder's name)
--   GLIMMRA_FORMAT     LV2 | VST3
--   GLIMMRA_PLUGIN     the instrument's name as the host lists it
--   GLIMMRA_EXPORTS    folder whose subfolder named after each export receives its WAV file
--   GLIMMRA_END        last sample of the exported range
--   GLIMMRA_PROGRAM    (edit) factory program to select
--   GLIMMRA_CUTOFF, GLIMMRA_RESO   (edit) values to give the two filter controls, in the
--                      host's units for that parameter (plain for LV2, 0..1 for VST3)
--   GLIMMRA_RAMP       (automated) "t0:v0,t1:v1,..." cutoff automation, times in samples

local function fail (why)
	print ("FAIL " .. why)
	os.exit (1)
end

local function env (name)
	local v = os.getenv (name)
	if not v or v == "" then fail ("missing " .. name) end
	return v
end

local step = env ("GLIMMRA_STEP")
local dir = env ("GLIMMRA_SESSION")
local name = dir:match ("([^/]+)/*$")
local format = env ("GLIMMRA_FORMAT")
local plugin_name = env ("GLIMMRA_PLUGIN")
local exports = env ("GLIMMRA_EXPORTS")
local range_end = math.tointeger (tonumber (env ("GLIMMRA_END")))
local track_name = "Glimmra"
local plugin_type = (format == "VST3") and ARDOUR.PluginType.VST3 or ARDOUR.PluginType.LV2

local function result (key, value)
	print (string.format ("RESULT %s %s", key, tostring (value)))
end

-- The offline engine: no audio hardware, a fixed block size.
local backend = AudioEngine:set_backend ("None (Dummy)", "glimmra-check", "")
if not backend then fail ("no dummy backend") end
backend:set_buffer_size (512)

local session
if step == "create" then
	session = create_session (dir, name, 48000)
else
	session = load_session (dir, name)
end
if not session then fail ("could not open the session") end

local function instrument_track ()
	local route = session:route_by_name (track_name)
	if route:isnil () then fail ("no instrument track") end
	return route
end

local function instrument ()
	local proc = instrument_track ():the_instrument ()
	if proc:isnil () then fail ("the track holds no instrument") end
	return proc, proc:to_insert ():plugin (0)
end

-- The host's control for the instrument parameter labelled so, or fail. The LV2 build's
-- parameters are LV2 properties and the VST3 build's are plug-in parameters; the host makes
-- an automation control for each, in the plug-in's own units (plain for LV2, 0..1 for VST3).
local function control (proc, label)
	local auto = proc:to_automatable ()
	for param in auto:all_automatable_params ():iter () do
		local ac = auto:automation_control (param, false)
		if not ac:isnil () and ac:desc ().label == label then return ac, param end
	end
	fail ("no control labelled " .. label)
end

local function report_controls (proc)
	-- The host's own synth (used to tell the host's faults from ours) has neither control.
	if os.getenv ("GLIMMRA_CONTROLS") == "none" then return end
	for _, label in ipairs ({ "Cutoff", "Resonance" }) do
		local ac = control (proc, label)
		local desc = ac:desc ()
		local key = label:lower ()
		result (key, string.format ("%.6f", ac:get_value ()))
		result (key .. "_range", string.format ("%g:%g:%g", desc.lower, desc.upper, desc.normal))
	end
end

local function set_control (proc, label, value)
	control (proc, label):set_value (value, PBD.GroupControlDisposition.NoGroup)
end

local function report_latency (proc)
	result ("plugin_latency", proc:signal_latency ())
	result ("track_latency", instrument_track ():signal_latency ())
end

local function export (label)
	local ex = session:simple_export ()
	ex:set_name (label)
	ex:set_folder (exports .. "/" .. label)
	ex:set_range (0, range_end)
	if not ex:set_preset ("6a1bd0ee-0ad2-4f5e-9a3e-7c0d1e6b2f41") then fail ("no export preset") end
	if not ex:run_export () then fail ("export " .. label .. " failed") end
	result ("export", label)
end

local function check_region ()
	-- The notes were added to the saved session from outside: check they arrived.
	local playlist = instrument_track ():to_track ():playlist ()
	result ("regions", playlist:n_regions ())
	if playlist:n_regions () < 1 then fail ("the MIDI region did not load") end
end

-- The new track's outputs are connected to the master bus by a thread of the host's own;
-- saving before it has run would leave the track unheard. Waits for it, then connects any
-- output still open by hand.
local function connect_outputs (route)
	local outputs, master = route:output (), session:master_out ():input ()
	for _ = 1, 50 do
		if outputs:audio (0):connected () and outputs:audio (1):connected () then return end
		ARDOUR.LuaAPI.usleep (100000)
	end
	for i = 0, 1 do
		if not outputs:audio (i):connected () then
			outputs:audio (i):connect (master:audio (i):name ())
		end
	end
	if not (outputs:audio (0):connected () and outputs:audio (1):connected ()) then
		fail ("the track's outputs are not connected")
	end
end

if step == "create" then
	local info = ARDOUR.LuaAPI.new_plugin_info (plugin_name, plugin_type)
	if info:isnil () then fail ("the host does not list " .. plugin_name .. " (" .. format .. ")") end
	-- This call aborts the tool now and then (the host registers the new track's outputs
	-- twice); the caller runs this step again when it does.
	local tracks = session:new_midi_track (
		ARDOUR.ChanCount (ARDOUR.DataType ("midi"), 1), ARDOUR.ChanCount (ARDOUR.DataType ("audio"), 2),
		true, info, nil, nil, 1, track_name, ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true)
	if tracks:size () ~= 1 then fail ("no track made") end
	connect_outputs (instrument_track ())
	local proc, plugin = instrument ()
	result ("plugin", plugin:name ())
	report_controls (proc)
	if not session:save_state ("") then fail ("save failed") end

elseif step == "default" then
	-- The default sound as the new session plays it (not saved).
	check_region ()
	local proc = instrument ()
	report_latency (proc)
	export ("default")

elseif step == "automated" then
	-- Cutoff automation over the region on the default sound and one export that should
	-- follow it (not saved: the edit step starts from the session without it).
	check_region ()
	local proc = instrument ()
	local ac = control (proc, "Cutoff")
	local list = ac:alist ()
	for point in env ("GLIMMRA_RAMP"):gmatch ("[^,]+") do
		local t, v = point:match ("([^:]+):([^:]+)")
		list:add (Temporal.timepos_t (math.tointeger (tonumber (t))), tonumber (v), false, false)
	end
	ac:set_automation_state (ARDOUR.AutoState.Play)
	result ("automation_points", list:size ())
	export ("automated")

elseif step == "edit" then
	check_region ()
	local proc, plugin = instrument ()
	local preset = plugin:preset_by_label (env ("GLIMMRA_PROGRAM"))
	if not preset then fail ("no program named " .. env ("GLIMMRA_PROGRAM")) end
	result ("preset_uri", preset.uri)
	if not plugin:load_preset (preset) then fail ("the program did not load") end
	ARDOUR.LuaAPI.usleep (200000)

	set_control (proc, "Cutoff", tonumber (env ("GLIMMRA_CUTOFF")))
	set_control (proc, "Resonance", tonumber (env ("GLIMMRA_RESO")))
	ARDOUR.LuaAPI.usleep (200000)
	report_controls (proc)
	report_latency (proc)
	export ("edited")
	if not session:save_state ("") then fail ("save failed") end

elseif step == "reopen" then
	local proc, plugin = instrument ()
	report_controls (proc)
	report_latency (proc)
	export ("reopened")
	-- Saved again so that the plug-in's own state, as it stands after reopening, can be read
	-- from the session (the LV2 build's parameters are not mirrored in the host's controls).
	if not session:save_state ("") then fail ("save failed") end

else
	fail ("unknown step " .. step)
end

close_session ()
result ("done", step)
