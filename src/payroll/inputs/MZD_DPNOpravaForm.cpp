/*
 * Lets the clerk correct a saved line in a modal-style dialog whose editors are bound to the
 * sick-leave form's own line, so typed values land in that line at once. Enter must run with the
 * line in edit before the dialog appears, because it looks up the earlier open period that
 * NastavUzavrete relies on. Leaving a date fills an empty one and then decides again whether the
 * closed flag may change. The buttons only accept or reject: nothing here posts or cancels the
 * line.
 */
#include "payroll/inputs/MZD_DPNOpravaForm.h"

#include "payroll/inputs/MZD_DPNForm.h"
#include "payroll/inputs/MZD_DPNZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

TMZD_DPNOpravaForm::TMZD_DPNOpravaForm(TMZD_DPNForm& form) : TSYS_BaseForm(&form), form(form) {
  setObjectName(QStringLiteral("MZD_DPNOpravaForm"));
  setWindowTitle(QStringLiteral("Oprava náhrad pri DPN"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  TSYS_DataSet& riadok = form.Polozka;
  auto* pPolia = new QWidget(this);
  TSYS_FormLayout polia(pPolia, riadok);
  // The kind is read-only because the rates and the day split were derived from it when the line
  // was added.
  polia.Row("Druh:", Combo("typ", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::NemocTyp)).ReadOnly())
      .Row("Dátum od:", Date("datum_od").Do(DBDatum_od), "Dátum do:", Date("datum_do").Do(DBDatum_do))
      .Row("", Check("zaciatok", QStringLiteral("Začiatok")), "Dát. začatia:", Date("dat_zac"), "",
           Check("uzavrete", QStringLiteral("Uzavretý")).Do(DBUzavrete));
  auto* pPasma = new QWidget(this);
  TSYS_FormLayout pasma(pPasma, riadok);
  // No handler here recounts the bands, so days, hours, rates and amounts stay as the clerk types
  // them.
  pasma.Row("25%:", Calc("dni_n"), "", Calc("dni_prac_n"), "", Calc("hod_n"), "", Calc("tarif_n"), "", Calc("suma_n"))
      .Row("55%:", Calc("dni_v"), "", Calc("dni_prac_v"), "", Calc("hod_v"), "", Calc("tarif_v"), "", Calc("suma_v"))
      .Row("Ostatné:", Calc("dni_ost"), "", Calc("dni_prac_ost"));
  btnOk = new QPushButton(QStringLiteral("Ulož"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnZrus = new QPushButton(QStringLiteral("Zruš"), this);
  btnZrus->setObjectName(QStringLiteral("btnZrus"));
  auto* pTlacidla = new QHBoxLayout;
  pTlacidla->addStretch();
  pTlacidla->addWidget(btnOk);
  pTlacidla->addWidget(btnZrus);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(pPolia);
  pLayout->addWidget(pPasma);
  pLayout->addLayout(pTlacidla);
  connect(btnOk, &QPushButton::clicked, this, &TMZD_DPNOpravaForm::btnOkClick);
  connect(btnZrus, &QPushButton::clicked, this, &TMZD_DPNOpravaForm::btnZrusClick);
  TSYS_FieldLink::OnLeave(riadok, QStringLiteral("datum_od"), this, [this] { DBDatum_odExit(); });
  // Leaving "Dát. začatia" runs the same handler as "Dátum do", so an empty end date is filled
  // from there too.
  for (const char* s : {"datum_do", "dat_zac"})
    TSYS_FieldLink::OnLeave(riadok, QString::fromLatin1(s), this, [this] { DBDatum_doExit(); });
  FormCreate();
}

bool TMZD_DPNOpravaForm::Upravuje() const { return form.Polozka.State() == TDataSetState::Edit; }

void TMZD_DPNOpravaForm::Enter() {
  if (!Upravuje())
    return;
  // Looked up once per showing; a failed query also gives false, with the error recorded by the
  // record.
  bFound = form.Dpn().ExistujePredosle();
  NastavUzavrete();
}

void TMZD_DPNOpravaForm::NastavUzavrete() {
  const QDate dDo = form.Polozka.FieldByName(QStringLiteral("datum_do")).AsDate();
  TSYS_Field& uzavrete = form.Polozka.FieldByName(QStringLiteral("uzavrete"));
  // A period ending before the month's last day cannot run on into the next month, so it is closed
  // and locked: an end on 29 April closes it, one on 30 April leaves the choice open.
  if (dDo.isValid() && dDo.day() != dDo.daysInMonth()) {
    DBUzavrete->setEnabled(false);
    uzavrete.SetAsString(QStringLiteral("A"));
  } else {
    DBUzavrete->setEnabled(!(uzavrete.AsString().trimmed() == QLatin1String("A") && bFound));
  }
}

void TMZD_DPNOpravaForm::DBDatum_odExit() {
  if (!Upravuje())
    return;
  // The default date comes first, since the flag is judged from the dates in the line.
  form.Dpn().DoplnDatum(true);
  NastavUzavrete();
}

void TMZD_DPNOpravaForm::DBDatum_doExit() {
  if (!Upravuje())
    return;
  form.Dpn().DoplnDatum(false);
  NastavUzavrete();
}

void TMZD_DPNOpravaForm::btnOkClick() {
  // The first empty date stops the save: the dialog stays open with the focus in that editor.
  for (auto [sPole, pEditor, sSprava] :
       {std::tuple{"datum_od", DBDatum_od, "Dátum od je povinný údaj !"},
        std::tuple{"datum_do", DBDatum_do, "Dátum do je povinný údaj !"}})
    if (form.Polozka.FieldByName(QString::fromLatin1(sPole)).IsNull()) {
      SYS_Prompter().Message(TMsgKind::Info, QString::fromUtf8(sSprava));
      VSetFocus(pEditor);
      return;
    }
  TSYS_Field& tarifN = form.Polozka.FieldByName(QStringLiteral("tarif_n"));
  TSYS_Field& tarifV = form.Polozka.FieldByName(QStringLiteral("tarif_v"));
  // The header must be in edit before its fields are set; one already being edited or inserted is
  // left as it is.
  if (form.Hlavicka.State() == TDataSetState::Browse)
    form.Hlavicka.Edit();
  form.Hlavicka.FieldByName(QStringLiteral("tarif_n")).SetAsCurrency(tarifN.AsCurrency());
  form.Hlavicka.FieldByName(QStringLiteral("tarif_v")).SetAsCurrency(tarifV.AsCurrency());
  accept();
}

void TMZD_DPNOpravaForm::btnZrusClick() { reject(); }
