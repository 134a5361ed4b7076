/*
 * Lets the user choose between writing the dictionary's translations to an XML file and reading
 * them back. The constructor first adds the parameters to tblParams and then builds the controls
 * over that table, and the code here reads the choices from the table, not from the widgets. FInit
 * fills in the starting values once the base class has accepted the subjects, and btnSuborClick
 * replaces the path through a file dialog that depends on the direction.
 */
#include "codelists/FNC_ExpImpSlovnikForm.h"

#include "codelists/SYS_SlovnikZaznam.h"
#include "system/core/SYS_Prompter.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QDir>
#include <QGridLayout>
#include <QPushButton>

using namespace SYS_Layout;

namespace {
const TSYS_ComboColumn& Smer() {
  static const TSYS_ComboColumn c{
      {{QStringLiteral("E"), QStringLiteral("export slovníka pre zvolený jazyk do súboru XML")},
       {QStringLiteral("I"), QStringLiteral("import slovníka pre zvolený jazyk zo súboru XML")}}};
  return c;
}
const QString sFilter = QStringLiteral("XML súbory (*.XML)|*.XML");
} // namespace

TFNC_ExpImpSlovnikForm::TFNC_ExpImpSlovnikForm() {
  setObjectName(QStringLiteral("FNC_ExpImpSlovnikForm"));
  setWindowTitle(QStringLiteral("Export / import slovníka"));
  btnCancel->setText(QStringLiteral("Skonči"));
  tblParams.AddField(QStringLiteral("SMER"), TFieldType::String, 1);
  tblParams.AddField(QStringLiteral("SUBOR"), TFieldType::String, 1000);
  tblParams.AddField(QStringLiteral("JAZYK"), TFieldType::String, 2);
  TSYS_FormLayout layout(PanelClient, tblParams);
  layout.Row(Radio("SMER", QStringLiteral("Nasledovná funkcia vykoná:"), Smer()))
      .Row("Súbor:", Edit("SUBOR"))
      .Row("Jazyk:", Combo("JAZYK", TSYS_SlovnikZaznam::Jazyky()));
  auto* pSubor = new QPushButton(QStringLiteral("..."), PanelClient);
  pSubor->setObjectName(QStringLiteral("btnSubor"));
  connect(pSubor, &QPushButton::clicked, this, &TFNC_ExpImpSlovnikForm::btnSuborClick);
  // Grid rows count from zero, so 1 is the second row, where the file's editor stands;
  // columnCount() is the first column past those in use, which puts the button to the right of the
  // editor.
  layout.Layout()->addWidget(pSubor, 1, layout.Layout()->columnCount());
}

bool TFNC_ExpImpSlovnikForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  tblParams.FieldByName(QStringLiteral("SMER")).SetAsString(QStringLiteral("E"));
  tblParams.FieldByName(QStringLiteral("SUBOR"))
      .SetAsString(QDir::home().filePath(QStringLiteral("export_kolmar_slovnik.xml")));
  tblParams.FieldByName(QStringLiteral("JAZYK")).SetAsString(QStringLiteral("EN"));
  return true;
}

void TFNC_ExpImpSlovnikForm::btnSuborClick() {
  TSYS_Field& subor = tblParams.FieldByName(QStringLiteral("SUBOR"));
  // Read at the click, so switching the direction changes which dialog opens next.
  const bool bImport = tblParams.FieldByName(QStringLiteral("SMER")).AsString() == QLatin1String("I");
  const QString s = bImport ? SYS_Prompter().OpenFileName(windowTitle(), subor.AsString(), sFilter)
                            : SYS_Prompter().SaveFileName(windowTitle(), subor.AsString(), sFilter, QStringLiteral("xml"));
  // An empty answer keeps the path already in the field.
  if (!s.isEmpty())
    subor.SetAsString(s);
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ExpImpSlovnikForm);
