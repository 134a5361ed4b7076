#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <Qt>

// One code of a coded column: the stored value (text or integer, as the column
// stores it) and the description shown instead of it.
struct TSYS_ComboItem {
  QVariant vValue;
  QString sText;
};

// How a grid shows a coded column: its codes in item order and the alignment of
// the shown text.
struct TSYS_ComboColumn {
  QList<TSYS_ComboItem> aItems;
  Qt::Alignment nAlignment = Qt::AlignLeft;
  // The description of a value given as text, compared exactly; empty when the
  // value is not a code of the column.
  QString Text(const QString& sValue) const;
};

// The display texts of the coded columns. Column methods give what an overview
// or record form applies to a grid column; the _Atr handlers give a dataset
// field's display text.
class TSYS_ComboBoxStyle {
public:
  enum TKind {
    StavDokladu, StavSkladDokladu, TypKontacie, TypPoklDokladu, OdboryPrepojenie, MajPohybTyp,
    MajPohybPolozka, Mesiac, Zaokr_euro, DPH_Strana, DPH_Kod, DruhPV, TypDPPV, NemocTyp,
    Saldokonto, DruhVykazuKVDPH, Stvrtrok, DodatocneKV, TypZavierky, TypLoginu, DMSpecTyp,
    TypICDPH, TypTransakcie, AnoNie, KindCount
  };
  static const TSYS_ComboColumn& Column(TKind nKind);

  const TSYS_ComboColumn& DC_StavDokladu() const { return Column(StavDokladu); }
  const TSYS_ComboColumn& DC_StavSkladDokladu() const { return Column(StavSkladDokladu); }
  const TSYS_ComboColumn& DC_TypKontacie() const { return Column(TypKontacie); }
  const TSYS_ComboColumn& DC_TypPoklDokladu() const { return Column(TypPoklDokladu); }
  const TSYS_ComboColumn& DC_OdboryPrepojenie() const { return Column(OdboryPrepojenie); }
  const TSYS_ComboColumn& DC_MajPohybTyp() const { return Column(MajPohybTyp); }
  const TSYS_ComboColumn& DC_MajPohybPolozka() const { return Column(MajPohybPolozka); }
  const TSYS_ComboColumn& DC_Mesiac() const { return Column(Mesiac); }
  const TSYS_ComboColumn& DC_Zaokr_euro() const { return Column(Zaokr_euro); }
  const TSYS_ComboColumn& DC_DPH_Strana() const { return Column(DPH_Strana); }
  const TSYS_ComboColumn& DC_DPH_Kod() const { return Column(DPH_Kod); }
  const TSYS_ComboColumn& DC_DruhPV() const { return Column(DruhPV); }
  const TSYS_ComboColumn& DC_TypDPPV() const { return Column(TypDPPV); }
  const TSYS_ComboColumn& DC_NemocTyp() const { return Column(NemocTyp); }
  const TSYS_ComboColumn& DC_Saldokonto() const { return Column(Saldokonto); }
  const TSYS_ComboColumn& DC_DruhVykazuKVDPH() const { return Column(DruhVykazuKVDPH); }
  const TSYS_ComboColumn& DC_Stvrtrok() const { return Column(Stvrtrok); }
  const TSYS_ComboColumn& DC_DodatocneKV() const { return Column(DodatocneKV); }
  const TSYS_ComboColumn& DC_TypZavierky() const { return Column(TypZavierky); }
  const TSYS_ComboColumn& DC_TypLoginu() const { return Column(TypLoginu); }
  const TSYS_ComboColumn& DC_DMSpecTyp() const { return Column(DMSpecTyp); }
  const TSYS_ComboColumn& DC_TypICDPH() const { return Column(TypICDPH); }
  const TSYS_ComboColumn& DC_TypTransakcie() const { return Column(TypTransakcie); }

  QString DC_StavDokladu_Atr(const QString& sValue) const { return DC_StavDokladu().Text(sValue); }
  QString DC_StavSkladDokladu_Atr(const QString& sValue) const { return DC_StavSkladDokladu().Text(sValue); }
  QString DC_MajPohybPolozka_Atr(const QString& sValue) const { return DC_MajPohybPolozka().Text(sValue); }
  QString DC_Mesiac_Atr(const QString& sValue) const { return DC_Mesiac().Text(sValue); }
};

extern TSYS_ComboBoxStyle* SYS_ComboBoxStyle;
