/*
 * Adds a choice between XML and CSV to the export and import dialog it inherits from. The
 * constructor declares the FORMAT parameter and lays out its buttons, and FInit then gives it a
 * value and a change handler. After that a change of format reaches FormatZmeneny, which takes the
 * new extension from Pripona and rewrites the file name in SUBOR.
 */
#include "codelists/partners/FNC_ExpImpPartnerForm.h"

#include <QRadioButton>

using namespace SYS_Layout;

namespace {
const TSYS_ComboColumn& Smer() {
  static const TSYS_ComboColumn c{{{QStringLiteral("E"), QStringLiteral("export označených partnerov do súboru")},
                                   {QStringLiteral("I"), QStringLiteral("import partnerov zo súboru")}}};
  return c;
}
const TSYS_ComboColumn& Format() {
  static const TSYS_ComboColumn c{{{QStringLiteral("XML"), QStringLiteral("XML")}, {QStringLiteral("CSV"), QStringLiteral("CSV")}}};
  return c;
}
} // namespace

TFNC_ExpImpPartnerForm::TFNC_ExpImpPartnerForm()
    : TFNC_ExpImpSuborForm(QStringLiteral("FNC_ExpImpPartnerForm"), QStringLiteral("Export / import obchodných partnerov"),
                           QStringLiteral("export_kolmar_partner.xml")) {
  tblParams.AddField(QStringLiteral("FORMAT"), TFieldType::String, 3);
  Rozloz(Smer(), Radio("FORMAT", QStringLiteral("Formát:"), Format()));
}

bool TFNC_ExpImpPartnerForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ExpImpSuborForm::FInit(aSubjekty))
    return false;
  int nPocet = 0;
  // Only positive numbers count as marked partners: 12, 0 and 57 give 2, shown as "(počet: 2)".
  for (int n : aSubjekty)
    nPocet += n > 0;
  tblParams.FieldByName(QStringLiteral("FORMAT")).SetAsString(QStringLiteral("XML"));
  // Attached after XML is set, so on a new form that first value does not run the handler.
  tblParams.FieldByName(QStringLiteral("FORMAT")).OnChange = [this](TSYS_Field&) { FormatZmeneny(); };
  // The export button is found by its text, so the layout and this search must both take it from
  // Smer().
  for (QRadioButton* p : PanelClient->findChildren<QRadioButton*>())
    if (p->text() == Smer().aItems[0].sText)
      p->setText(p->text() + QStringLiteral(" (počet: %1)").arg(nPocet));
  return true;
}

void TFNC_ExpImpPartnerForm::FormatZmeneny() {
  TSYS_Field& subor = tblParams.FieldByName(QStringLiteral("SUBOR"));
  // Only the file's extension follows the format: folders and names keep their
  // letters (Linux tells "Dokumenty" from "dokumenty").
  const QString s = subor.AsString();
  const QString sNova = u'.' + Pripona();
  const QString sStara = sNova == QLatin1String(".csv") ? QStringLiteral(".xml") : QStringLiteral(".csv");
  // With CSV chosen, Export.XML loses its last 4 characters and becomes Export.csv; a name without
  // the other format's extension stays as it is.
  if (s.endsWith(sStara, Qt::CaseInsensitive))
    subor.SetAsString(s.chopped(sStara.size()) + sNova);
}

QString TFNC_ExpImpPartnerForm::Pripona() const {
  // Any value other than CSV, an empty one included, gives xml.
  return tblParams.FieldByName(QStringLiteral("FORMAT")).AsString() == QLatin1String("CSV") ? QStringLiteral("csv")
                                                                                          : QStringLiteral("xml");
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ExpImpPartnerForm);
