// The combined footings' block of the design session, and the path of the
// report that the page's Output button and the Project Information page open.
//
// The block, after the comment line and "BeginCFootData":
//   CFootParam   eleven "%5d": Colour and the ten settings indices
//   CFootSet     "%5d %5d %.2f %.2f %.2f %5d %5d %5d %5d %5d %.2f %5d"
//                (current footing, count, covers, spacing, bar diameters,
//                round-off steps) and "%5d %5d %5d" (beam bars, stirrup, legs)
//   CFootData    five footing records: name; units, concrete, steel, type;
//                width, depth, right projection, reserved; soil value, load
//                factor, beam breadth, beam depth; column count; per column
//                its id and "%lf %f %f" distance, load, moment; designed flag
//   CFootBar     the usable count and thirteen bar flags
//   CFootEntry   only while the page's column entry holds something else
//                than its start (id "C0", the rest 0): the column being
//                typed, its id, then "%lf %f %f" distance, load, moment
// then "EndCFootData". Results are not saved.
//
// How the page adapts it (shell::SessionBlock, kind CombinedFooting):
//   WriteBlock(out)             -> commit the controls, WriteCombinedFootingBlock
//   ReadBlock(in, settingsOnly) -> commit, ReadCombinedFootingBlock, then show
//                                  the footing CurrentCFoot again
//   ViewReport()                -> the kit's OpenReport(CombinedFootingReportPath(...))
#pragma once

#include <string>

#include "cf_footings.h"
#include "cf_result.h"
#include "session_block.h"

namespace cfoot {

extern const shell::BlockFrame kCombinedFootingBlockFrame;

// Writes the whole block. A name or column identifier that would not read
// back (not a plain name, too long, empty) is written as its start value.
// entry: the column being typed on the page (as typed, refused values
// included), written when it is not the start entry.
void WriteCombinedFootingBlock(shell::SessionWriter& out, const CCombinedFootings& footings,
                              const CCombinedFootingResult& store, const CFootColumn* entry = nullptr);

// The column entry of a page that has typed nothing into it.
bool IsStartEntry(const CFootColumn& entry);

// Reads the block from the reader's position. settingsOnly 0 takes every key;
// 1 only the settings keys (the footing records are still parsed by their
// structure and passed over, and the current footing and the count are not
// taken). Every value is range-checked before it is stored; a damaged value
// of a footing record keeps what the footing held and the rest of the record
// is read (a damaged column count ends the records). The settings dialog's
// selections follow the values of "CFootSet" (a bar diameter in use selects
// its entry, the steps and legs theirs), so that the two always agree.
// Afterwards the usable bar list is rebuilt (its indices clamped), CFootCount
// is 5 and CurrentCFoot within 0 .. 4. True at the end line; false after the
// message "Error reading combined footing data." with what was damaged.
// The column entry's line, when the block has one and settingsOnly is 0,
// goes into *entry (its values as saved, as member values are read); a
// block without it leaves *entry as it was.
bool ReadCombinedFootingBlock(shell::SessionReader& in, bool settingsOnly, CCombinedFootings& footings,
                              CCombinedFootingResult& store, CFootColumn* entry = nullptr);

// The solver report (".cfo") of the footing shown, in the project folder;
// empty when the footing's name cannot make a file name.
std::string CombinedFootingReportPath(const CCombinedFootings& footings);

}  // namespace cfoot
