#include "property_page.h"

namespace shell {

int CurrentHelpId = 1001;

CPropertyPage::CPropertyPage(const QString& caption, int helpId, QWidget* parent)
    : QWidget(parent), caption_(caption), helpId_(helpId) {}

void CPropertyPage::OnSetActive() { CurrentHelpId = helpId_; }

void CPropertyPage::ShowStatus(const QString&) {}

}  // namespace shell
