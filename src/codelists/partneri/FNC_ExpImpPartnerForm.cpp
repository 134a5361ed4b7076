/*
 * Asks for the direction, file and format of a partner export or import and keeps the answers in
 * the parameter table tblParams. The constructor creates the fields before the layout binds
 * editors to them, and FInit then fills in the defaults and attaches the format handler. From
 * there FormatZmeneny keeps the file's extension and sFilter in step with FORMAT, and
 * btnSuborClick uses that filter when it offers a file dialog.
 */
#include "codelists/partneri/FNC_ExpImpPartnerForm.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Prompter.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QDir>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

using namespace SYS_Layout;

namespace {
// The export item has to stay first: FInit finds its radio button through aItems[0]. The codes "E"
// and "I" are what the SMER field holds.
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

TFNC_ExpImpPartnerForm::TFNC_ExpImpPartnerForm() {
  setObjectName(QStringLiteral("FNC_ExpImpPartnerForm"));
  setWindowTitle(QStringLiteral("Export / import obchodných partnerov"));
  btnCancel->setText(QStringLiteral("Skonči"));
  // The lengths fit the codes: one character for "E" or "I", three for "XML" or "CSV". A longer
  // code would need a wider field.
  tblParams.AddField(QStringLiteral("SMER"), TFieldType::String, 1);
  tblParams.AddField(QStringLiteral("SUBOR"), TFieldType::String, 1000);
  tblParams.AddField(QStringLiteral("FORMAT"), TFieldType::String, 3);
  TSYS_FormLayout layout(PanelClient, tblParams);
  layout.Row(Radio("SMER", QStringLiteral("Nasledovná funkcia vykoná:"), Smer()))
      .Row("Súbor:", Edit("SUBOR"))
      .Row(Radio("FORMAT", QStringLiteral("Formát:"), Format()));
  auto* pSubor = new QPushButton(QStringLiteral("..."), PanelClient);
  pSubor->setObjectName(QStringLiteral("btnSubor"));
  connect(pSubor, &QPushButton::clicked, this, &TFNC_ExpImpPartnerForm::btnSuborClick);
  // Rows and columns of a QGridLayout count from 0, so this is the second row, and columnCount()
  // is the first column past those in use.
  layout.Layout()->addWidget(pSubor, 1, layout.Layout()->columnCount());
  // Matches the "XML" default that FInit sets; later changes of format replace it in
  // FormatZmeneny.
  sFilter = QStringLiteral("XML súbory (*.XML)|*.XML");
}

bool TFNC_ExpImpPartnerForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  int nPocet = 0;
  // Only positive numbers count as partners, each true adding 1: the list 12, 0, 7 gives 2.
  for (int n : aSubjekty)
    nPocet += n > 0;
  tblParams.FieldByName(QStringLiteral("SMER")).SetAsString(QStringLiteral("E"));
  tblParams.FieldByName(QStringLiteral("SUBOR")).SetAsString(QDir::home().filePath(QStringLiteral("export_kolmar_partner.xml")));
  tblParams.FieldByName(QStringLiteral("FORMAT")).SetAsString(QStringLiteral("XML"));
  // Attached after the defaults are set, so that filling them in on the first call does not itself
  // run the handler.
  tblParams.FieldByName(QStringLiteral("FORMAT")).OnChange = [this](TSYS_Field&) { FormatZmeneny(); };
  // The button is recognised by its whole caption, so the comparison has to come before the count
  // is appended.
  for (QRadioButton* p : PanelClient->findChildren<QRadioButton*>())
    if (p->text() == Smer().aItems[0].sText)
      p->setText(p->text() + QStringLiteral(" (počet: %1)").arg(nPocet));
  return true;
}

void TFNC_ExpImpPartnerForm::FormatZmeneny() {
  const bool bCsv = tblParams.FieldByName(QStringLiteral("FORMAT")).AsString() == QLatin1String("CSV");
  TSYS_Field& subor = tblParams.FieldByName(QStringLiteral("SUBOR"));
  // Only the file's extension follows the format: folders and names keep their
  // letters (Linux tells "Dokumenty" from "dokumenty").
  const QString s = subor.AsString();
  // With two formats, the extension to replace is always that of the format not chosen.
  const QString sStara = bCsv ? QStringLiteral(".xml") : QStringLiteral(".csv");
  // "Zoznam.XML" loses its last four characters and becomes "Zoznam.csv". A name such as
  // "zoznam.txt" has neither extension and is left alone.
  if (s.endsWith(sStara, Qt::CaseInsensitive))
    subor.SetAsString(s.chopped(sStara.size()) + (bCsv ? QStringLiteral(".csv") : QStringLiteral(".xml")));
  sFilter = bCsv ? QStringLiteral("CSV súbory (*.CSV)|*.CSV") : QStringLiteral("XML súbory (*.XML)|*.XML");
}

void TFNC_ExpImpPartnerForm::btnSuborClick() {
  TSYS_Field& subor = tblParams.FieldByName(QStringLiteral("SUBOR"));
  const bool bImport = tblParams.FieldByName(QStringLiteral("SMER")).AsString() == QLatin1String("I");
  const bool bCsv = tblParams.FieldByName(QStringLiteral("FORMAT")).AsString() == QLatin1String("CSV");
  // An import picks a file to open, an export a file to save; only the latter passes a default
  // extension.
  const QString s = bImport ? SYS_Prompter().OpenFileName(windowTitle(), subor.AsString(), sFilter)
                            : SYS_Prompter().SaveFileName(windowTitle(), subor.AsString(), sFilter,
                                                          bCsv ? QStringLiteral("csv") : QStringLiteral("xml"));
  // An empty answer leaves the path already entered in place.
  if (!s.isEmpty())
    subor.SetAsString(s);
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ExpImpPartnerForm);
