/*
 * Keeps a set of validated edits with the range of each and whether it gates, and judges them for
 * their owner. Add makes the table an edit's host, so CheckValue can answer with the range stored
 * for it. Changes of text, range or validity call changed, after which the owner can ask AllUsable
 * and ToolTip again.
 */
#include "edit_table.h"

#include "string_table.h"

namespace pages {

shell::CValidatedEdit* EditTable::Create(EditKind kind, QWidget* parent, int id, const shell::EditRange& range,
                                         bool gates) {
  shell::CValidatedEdit* edit = nullptr;
  switch (kind) {
    case EditKind::Floating:
      edit = new shell::CFloatingEdit(parent, id);
      break;
    case EditKind::Integer:
      edit = new shell::CIntegerEdit(parent, id);
      break;
    case EditKind::Name:
      edit = new shell::CStringEdit(parent, id);
      break;
  }
  Add(edit, range, gates);
  return edit;
}

void EditTable::Add(shell::CValidatedEdit* edit, const shell::EditRange& range, bool gates) {
  edit->SetHost(this);
  entries_.push_back({edit, range, gates, edit->ControlId()});
  // The edit is the connection's context, so the connection ends with it. The lambda holds this
  // table, which must therefore stay alive and in place while its edits can still signal.
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
    if (changed) changed();
  });
}

const EditTable::Entry* EditTable::Find(const shell::CValidatedEdit* edit) const {
  for (const auto& e : entries_)
    if (e.edit == edit) return &e;
  return nullptr;
}

const EditTable::Entry* EditTable::Find(int id) const {
  for (const auto& e : entries_)
    if (e.id == id) return &e;
  return nullptr;
}

shell::CValidatedEdit* EditTable::Edit(int id) const {
  const Entry* e = Find(id);
  return e ? e->edit : nullptr;
}

const shell::EditRange* EditTable::Range(int id) const {
  const Entry* e = Find(id);
  return e ? &e->range : nullptr;
}

void EditTable::SetRange(int id, const shell::EditRange& range) {
  for (auto& e : entries_) {
    if (e.id != id) continue;
    e.range = range;
    // The new range must be stored first, since CheckValue judges by the stored one.
    e.edit->Validate();
    if (changed) changed();
  }
}

int EditTable::CheckValue(shell::CValidatedEdit* edit) {
  const Entry* e = Find(edit);
  // An edit that is not in the table counts as out of range.
  return e && edit->IsInRange(e->range, 1) ? 1 : 0;
}

void EditTable::ValidityChanged(shell::CValidatedEdit* edit, int) {
  edit->update();
  if (changed) changed();
}

bool EditTable::AllUsable() const {
  // Edits that do not gate are passed over, so a table without gating edits is usable.
  for (const auto& e : entries_)
    if (e.gates && !e.edit->IsUsable()) return false;
  return true;
}

int EditTable::ToolTipId() const {
  const Entry* e = Find(ToolTipEditId());
  return e ? e->edit->RangeMessageId(e->range, 1) : shell::IDS_OK_TO_PROCEED;
}

int EditTable::ToolTipEditId() const {
  // The first unusable edit in order_ wins, whether it gates or not; an id missing from order_ is
  // never reported. The result 0 means none was found, and ToolTipId then gives the message to
  // proceed.
  for (int id : order_) {
    const Entry* e = Find(id);
    // Judged as the button is: an edit not usable keeps it disabled.
    if (e && !e->edit->IsUsable()) return id;
  }
  return 0;
}

std::vector<int> EditTable::Ids() const {
  std::vector<int> ids;
  for (const auto& e : entries_) ids.push_back(e.id);
  return ids;
}

QString EditTable::ToolTip() const { return QString::fromStdString(shell::LoadString(ToolTipId())); }

}  // namespace pages
