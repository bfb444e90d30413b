// What each reader fuzzer does with one input, shared with the corpus replay test so that gcc
// builds run every kept input too. Each entry reads the bytes the way the game would meet them in
// a file or an answer, then checks what it got back; a broken promise aborts with a message, which
// the fuzzer reports as a crash and the replay test as a failure.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wk::fuzz {

using Input = std::span<const std::uint8_t>;

// "setting.json": the map read, filled in and written back reads again as the same map.
void run_settings(Input input);
// "shelf.json": the kept toys read are within bounds and write back as the same toys; an
// unreadable file gives an empty shelf and is kept aside whole.
void run_shelf(Input input);
// INI files: what is parsed and written out parses to the same file; a pair set is read back.
void run_ini(Input input);
// The key-value files read at start ("upd.map", "metric.ini", the consent marker), all given
// these bytes, through a headless game's start-up.
void run_key_value_files(Input input);
// Pack manifests: a manifest accepted names only safe files and survives a write and read.
void run_pack_manifest(Input input);
// Pack archives: the tar index stays inside the file and matches a rewrite of the same files.
void run_pack_archive(Input input);
// The pack service's answers as the language screen reads them.
void run_pack_answers(Input input);
// One message a line, delivered to a headless game on the language screen between frames.
void run_async_messages(Input input);
// Touch scripts: every event kept is in range and survives formatting and reading again.
void run_touch_script(Input input);
// Pictures: a decoded picture is in the size limits, w * h * 4 bytes, and encodes back.
void run_png(Input input);
// Voice lines' and sounds' Ogg headers: a length is believed only as far as the bytes can hold it.
void run_ogg(Input input);

}  // namespace wk::fuzz
