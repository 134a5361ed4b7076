/*
 * Edits the yearly warehouse settings for posting price differences and for the VAT codes of
 * invoices. Popis describes the row, and the constructor builds the editors and collects the five
 * that depend on the switches in aRozdiely. Nastav sets them all from the stored switches when a
 * row is browsed or the manual switch is left, while the store switch alone affects just the last
 * of them.
 */
#include "warehouse/setup/SKL_KonfiguraciaForm.h"

#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "warehouse/SKL_Ponuky.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace SYS_Layout;

TSYS_ZaznamPopis TSKL_KonfiguraciaForm::Popis() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Rocny(QStringLiteral("ksz.skl_konfig"));
  p.Stlpce({QStringLiteral("cenove_rucne"), QStringLiteral("max_rozdiel"), QStringLiteral("cenove_sklad")})
      .Pole(QStringLiteral("max_rozdiel")).Format(QStringLiteral("0"))
      .Odkaz(QStringLiteral("ucet_rozdiel"))
      .Filter(SKL_Ponuky::sAnalytickeUcty)
      .Odkaz(QStringLiteral("okruh_rozdiel"))
      .Odkaz(QStringLiteral("utvar_rozdiel"));
  // The three VAT code links share one filter and one source of its parameters, so they offer the
  // same codes.
  for (const char* s : {"kod_dph_v", "kod_dph_n", "kod_dph_nn"})
    p.Odkaz(QLatin1String(s)).Filter(SKL_Ponuky::PlatneKodyVystupu(), SKL_Ponuky::KodyVystupu());
  return p;
}

TSKL_KonfiguraciaForm::TSKL_KonfiguraciaForm() {
  setWindowTitle(QStringLiteral("Konfigurácia skladu"));
  resize(620, 420);
  // The description has to be in place before FormCreate is called at the end.
  Zaznam().Popis = Popis();
  auto* pgcKonfig = new QTabWidget(Panel);
  pgcKonfig->setObjectName(QStringLiteral("pgcKonfig"));
  Panel->layout()->addWidget(pgcKonfig);
  QWidget* pStrana = TSYS_FormLayout::Page(pgcKonfig, QStringLiteral("tsZakladne"), QStringLiteral("Základné údaje"));
  // Makes a titled box below the previous ones on the page. The title goes through fromUtf8
  // because it has Slovak letters; the object name is plain ASCII.
  const auto Skupina = [pStrana](const char* sNadpis, const char* sMeno) {
    auto* p = new QGroupBox(QString::fromUtf8(sNadpis), pStrana);
    p->setObjectName(QString::fromLatin1(sMeno));
    pStrana->layout()->addWidget(p);
    return p;
  };
  // Filled by the Do calls in the rows below, and null until then.
  QWidget *pMax = nullptr, *pUcet = nullptr, *pOkruh = nullptr, *pSklad = nullptr, *pUtvar = nullptr;
  TSYS_FormLayout(Skupina("  Cenové rozdiely  ", "gbRozdiely"), Hlavicka)
      .Row("", Check("cenove_rucne", QStringLiteral("Cenové rozdiely sa účtujú ručne")))
      .Row("Maximálny cenový rozdiel:", Edit("max_rozdiel").Dlzka(2).Do(pMax), "%")
      .Row("Účet cenových rozdielov:", Lookup("ucet_rozdiel_refer").Do(pUcet))
      .Row("Okruh cenových rozdielov:", Lookup("okruh_rozdiel_refer").Do(pOkruh))
      .Row("", Check("cenove_sklad", QStringLiteral("Cenové rozdiely sa účtujú skladu")).Do(pSklad))
      .Row("Útvar cenových rozdielov:", Lookup("utvar_rozdiel_refer").Do(pUtvar));
  TSYS_FormLayout(Skupina("  Vystavenie faktúry  ", "gbFaktura"), Hlavicka)
      .Row("Kód DPH (vyššia sadzba):", Lookup("kod_dph_v_refer"))
      .Row("Kód DPH (nižšia sadzba):", Lookup("kod_dph_n_refer"))
      .Row("Kód DPH (druhá nižšia sadzba):", Lookup("kod_dph_nn_refer"));
  TSYS_FormLayout::KeepToTop(pStrana);
  // The position matters: first() receives the focus in showEvent and last() is the unit's lookup
  // that the store switch disables. Both calls need a list that is not empty, so it is filled here
  // before the handlers are connected.
  aRozdiely = {pMax, pUcet, pOkruh, pSklad, pUtvar};
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("cenove_rucne"), this, [this] { DBCenove_rucneClick(); });
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("cenove_sklad"), this, [this] { DBCenove_skladClick(); });
  FormCreate();
}

bool TSKL_KonfiguraciaForm::Meni() const {
  return Hlavicka.State() == TDataSetState::Edit || Hlavicka.State() == TDataSetState::Insert;
}

// A closed dataset counts as off and its field is not read. In an open one only "A", after
// trimming, means on.
bool TSKL_KonfiguraciaForm::Zapnute(const char* sPole) const {
  return Hlavicka.Active() && Hlavicka.FieldByName(QLatin1String(sPole)).AsString().trimmed() == QLatin1String("A");
}

// All five are set first and the unit's lookup is then disabled if needed; the other order would
// enable it again. With cenove_rucne "N" and cenove_sklad "A", four controls are enabled and the
// unit is not. With cenove_rucne "A" all five are disabled and the second switch is not consulted.
void TSKL_KonfiguraciaForm::Nastav() {
  const bool bRucne = Zapnute("cenove_rucne");
  PovolEditory(aRozdiely, !bRucne);
  if (!bRucne && Zapnute("cenove_sklad"))
    PovolEditory({aRozdiely.last()}, false);
}

// Acts only for mode "B" with the dataset really browsing, and accepts every mode change.
bool TSKL_KonfiguraciaForm::FRezim(const QString& sMode) {
  if (sMode == QLatin1String("B") && Hlavicka.State() == TDataSetState::Browse)
    Nastav();
  return true;
}

void TSKL_KonfiguraciaForm::DBCenove_rucneClick() {
  if (Meni())
    Nastav();
}

// The manual switch is not consulted here, because Nastav disables the store switch itself when
// posting is manual.
void TSKL_KonfiguraciaForm::DBCenove_skladClick() {
  if (Meni())
    PovolEditory({aRozdiely.last()}, !Zapnute("cenove_sklad"));
}

// The card opens on the threshold of price differences.
void TSKL_KonfiguraciaForm::showEvent(QShowEvent* e) {
  TSYS_KonfigForm::showEvent(e);
  // The zero timer puts the focus off until the event loop runs again, after the showing is
  // handled. Having this as context drops the call if the form is destroyed first. When posting is
  // manual the control is disabled, and Qt does not give it the focus.
  QTimer::singleShot(0, this, [this] { aRozdiely.first()->setFocus(Qt::OtherFocusReason); });
}

KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, TSKL_KonfiguraciaForm);
