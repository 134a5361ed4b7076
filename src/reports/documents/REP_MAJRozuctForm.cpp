/*
 * Prints the asset movements of one month of the working year with their journal lines and up to
 * three signature marks. The month chosen in the list, not a record choice, decides what is
 * printed. FInit presets it from a stored setting; during the run Zaznamy and Dennik each read it
 * again and apply the same condition sMesiacaRoka, so the journal lines belong to the listed
 * records.
 */
#include "reports/documents/REP_MAJRozuctForm.h"

#include "reports/documents/REP_RozuctForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The month's records of the working year, over their register row subjekty.
const char* const sMesiacaRoka = "subjekty.rok = :rok AND u.mesiac = :mesiac";

} // namespace

// The false leaves out the record buttons, so rbtAkt and rbtAll stay null here.
TREP_MAJRozuctForm::TREP_MAJRozuctForm() : TREP_DokladForm(QStringLiteral("Rozúčtovanie pohybov majetku"), false) {
  setObjectName(QStringLiteral("REP_MAJRozuctForm"));
  pKlient->addWidget(new QLabel(QStringLiteral("  Tlačiť  "), PanelClient));
  pKlient->addWidget(new QLabel(QStringLiteral("Rozúčtovanie pohybov za mesiac:"), PanelClient));
  cmbMAJPohMes = new QComboBox(PanelClient);
  cmbMAJPohMes->setObjectName(QStringLiteral("cmbMAJPohMes"));
  FillMesiace(cmbMAJPohMes);
  pKlient->addWidget(cmbMAJPohMes);
  pKlient->addWidget(new QLabel(QStringLiteral("Tlačiť podpis pre:"), PanelClient));
  chkRozuctoval = Volba("chkRozuctoval", QStringLiteral("rozúčtoval"), true);
  chkKontroloval = Volba("chkKontroloval", QStringLiteral("kontroloval"));
  chkSchvalil = Volba("chkSchvalil", QStringLiteral("schválil"));
  pKlient->addStretch();
}

bool TREP_MAJRozuctForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_DokladForm::FInit(npTrieda, npZlozka))
    return false;
  // Text that is empty or not a number converts to 0 and is clamped to 1, the first item. A stored
  // 7 gives index 6, and 15 is cut to 12, index 11; Zaznamy and Dennik add 1 to get the month
  // back.
  const int m = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed().toInt();
  cmbMAJPohMes->setCurrentIndex(std::clamp(m, 1, 12) - 1);
  return true;
}

void TREP_MAJRozuctForm::VFocus() {
  TREP_DokladForm::VFocus();
  cmbMAJPohMes->setFocus();
}

std::unique_ptr<TSYS_DataSet> TREP_MAJRozuctForm::Zaznamy() {
  const int nMesiac = cmbMAJPohMes->currentIndex() + 1;
  // The condition names subjekty.rok, so a record without its register row drops out in spite of
  // the left join; a missing card or movement row only leaves its columns null. A stav other than
  // Z, R or S gives a null stav_ext.
  return Dotaz(QStringLiteral("SELECT u.cislo_subjektu, subjekty.refer, CASE u.stav WHEN 'Z' THEN 'Zapísaný' WHEN 'R' "
                              "THEN 'Rozúčtovaný' WHEN 'S' THEN 'Stornovaný' END AS stav_ext, u.datum, "
                              "subkarta.refer AS karta_refer, subkarta.nazov AS karta_nazov, subpoh.refer AS "
                              "pohyb_refer, subpoh.nazov AS pohyb_nazov, u.hodnota "
                              "FROM ksz.maj_uctovne_doklady u "
                              "LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = u.cislo_subjektu "
                              "LEFT JOIN ksz.subjekty subkarta ON subkarta.cislo_subjektu = u.karta "
                              "LEFT JOIN ksz.subjekty subpoh ON subpoh.cislo_subjektu = u.maj_pohyb WHERE ") +
                   QLatin1String(sMesiacaRoka) + QStringLiteral(" ORDER BY subkarta.nazov, subjekty.refer"),
               [nMesiac](TSYS_DataSet& q) {
                 q.SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
                 q.SetParam(QStringLiteral("mesiac"), nMesiac);
               });
}

std::unique_ptr<TSYS_DataSet> TREP_MAJRozuctForm::Dennik() {
  const int nMesiac = cmbMAJPohMes->currentIndex() + 1;
  // The subselect repeats the aliases u and subjekty because sMesiacaRoka is written for them, and
  // its :rok and :mesiac have to be bound here as well.
  return TREP_RozuctForm::RiadkyDennika(
      QStringLiteral("j.prv_doklad IN (SELECT u.cislo_subjektu FROM ksz.maj_uctovne_doklady u JOIN ksz.subjekty "
                     "subjekty ON subjekty.cislo_subjektu = u.cislo_subjektu WHERE ") +
          QLatin1String(sMesiacaRoka) + QLatin1Char(')'),
      QStringLiteral("subprv.refer, j.cislo_subjektu"), [nMesiac](TSYS_DataSet& q) {
        q.SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
        q.SetParam(QStringLiteral("mesiac"), nMesiac);
      });
}

bool TREP_MAJRozuctForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  return Tlac(QStringLiteral("maj_rozuct"),
              {{QStringLiteral("Master Data"), [this] { return Zaznamy(); }},
               {QStringLiteral("Firma Data"), [] { return Firma(); }},
               {QStringLiteral("Detail Data"), [this] { return Dennik(); }}},
              [this](TSYS_Report& report) {
                // One picture, podpis2, serves all three signatures, so it is looked up once. With
                // it kept and only chkRozuctoval ticked the variables are 1, 0 and 0; without it
                // all are 0.
                const int nPodpis = JeObrazok(QStringLiteral("podpis2"));
                report.SetVariable(QStringLiteral("JE_PODPIS_ROZUCTOVAL"), chkRozuctoval->isChecked() ? nPodpis : 0);
                report.SetVariable(QStringLiteral("JE_PODPIS_KONTROLOVAL"), chkKontroloval->isChecked() ? nPodpis : 0);
                report.SetVariable(QStringLiteral("JE_PODPIS_SCHVALIL"), chkSchvalil->isChecked() ? nPodpis : 0);
              });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJRozuctForm);
