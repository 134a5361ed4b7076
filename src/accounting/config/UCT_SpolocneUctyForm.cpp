/*
 * Builds the card from the column table of the record class: each entry becomes a row with two
 * lookups, one on the _refer field and one on the _nazov field, placed in one of two group boxes
 * by the prefix of the column's name. A column added to that table appears here without a change.
 */
#include "accounting/config/UCT_SpolocneUctyForm.h"
#include "accounting/config/UCT_SpolocneUctyZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace SYS_Layout;

TUCT_SpolocneUctyForm::TUCT_SpolocneUctyForm() : TSYS_KonfigForm(std::make_unique<TUCT_SpolocneUctyZaznam>()) {
  setWindowTitle(QStringLiteral("Spoločné účty"));
  resize(720, 560);
  // The accounts first, then the dimensions and templates of particular postings.
  const auto Skupina = [this](const char* sNazov, const char* sMeno) {
    auto* p = new QGroupBox(QString::fromUtf8(sNazov), Panel);
    p->setObjectName(QString::fromLatin1(sMeno));
    Panel->layout()->addWidget(p);
    return TSYS_FormLayout(p, Hlavicka);
  };
  TSYS_FormLayout ucty = Skupina("  Účty  ", "gbUcty");
  TSYS_FormLayout ostatne = Skupina("  Kurzové rozdiely a kontácie  ", "gbOstatne");
  for (const TUCT_SpolocneUctyZaznam::TStlpec& s : TUCT_SpolocneUctyZaznam::Stlpce()) {
    // ucet_odb goes to the accounts with ucet_odb_refer and ucet_odb_nazov; utvar_kurz lacks the
    // prefix and goes to the second group.
    const QString sStlpec = QString::fromLatin1(s.sStlpec);
    (sStlpec.startsWith(QLatin1String("ucet_")) ? ucty : ostatne)
        .Row(QString::fromUtf8(s.sPopis), Lookup(sStlpec + QStringLiteral("_refer")),
             Lookup(sStlpec + QStringLiteral("_nazov")));
  }
  TSYS_FormLayout::KeepToTop(Panel);
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, TUCT_SpolocneUctyForm);
