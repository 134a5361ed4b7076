#pragma once
#include "system/core/config/SYS_Verzia.h"

#include <QDate>
#include <QString>

class TSYS_MainNotify;
class TSYS_ProgressPanel;

// The session object: where the program is installed, who is logged in, which
// client and year are worked on, which modules the client uses.
class TSYS_Result;

class TSYS_Global {
public:
  // Program state
  static QString IntToVersion(int pVer);
  // Raises EKolmar for a text that is not a version.
  static int VersionToInt(const QString& pVer);
  static QString AppType() { return QStringLiteral("EUR"); }
  static bool IsApp64Bit() { return sizeof(void*) == 8; }
  void SetCurDate(const QDate& dDate) { dCurDate = dDate; }
  QDate GetCurDate() const { return dCurDate; }
  bool IsJU() const { return bJU; }
  bool IsPU() const { return bPU; }
  bool IsMZ() const { return bMZ; }
  bool IsSK() const { return bSK; }
  void SetJU(bool bNastav) { bJU = bNastav; }
  void SetPU(bool bNastav) { bPU = bNastav; }
  void SetMZ(bool bNastav) { bMZ = bNastav; }
  void SetSK(bool bNastav) { bSK = bNastav; }

  // Status-bar progress (nothing happens while no panel is set)
  void SetProgress(TSYS_ProgressPanel* pProg) { pProgress = pProg; }
  void BeginProgress(int nMax);
  void SetPosition(int nPos);
  void EndProgress();

  // Values of kolmarx.ini (a failed read gives the default, a failed write is ignored)
  QString GetServer() const;
  void SetServer(const QString& sServer) const;
  QString GetZaloha() const;
  void SetZaloha(const QString& sZaloha) const;
  QString GetPathZaloha() const;

  // Stored parameters of the client database (defined in the data layer). Each
  // reports its own failure through SYS_Error and answers with a neutral value.
  // Readers lock the row FOR SHARE; a function that will write it locks it first
  // with LockUzavierky/LockLokalParam.
  QString GetGlobalVar(const QString& sVariable) const;
  // The same without a row lock of its own, for a value that steers a save without
  // guarding it: inside a save's transaction from the parameters its first trip
  // checked (TSYS_ParametreSedenia::CitajBezZamku).
  QString GetGlobalVarBezZamku(const QString& sVariable) const;
  void SetGlobalVar(const QString& sVariable, const QString& sValue) const;
  void InsertGlobalVar(const QString& sVariable, const QString& sValue) const;
  void DeleteGlobalVar(const QString& sVariable) const;
  QString GetLokalVar(const QString& sVariable, const QString& sYear = QString()) const;
  // The statement of the year's parameter row GetLokalVar reads, for the year that
  // SQL expression sRok gives (":rok", a column of an outer row), with its lock: a
  // statement that needs a parameter beside other rows reads it as GetLokalVar would.
  static QString LokalParamRoka(const QString& sRok);
  // The year nRok's parameter row as such a statement read it, its columns by name in
  // row r's first row: kept for GetLokalVar as its own read in the transaction would
  // be, so that the year's parameters cost no read of their own.
  void PrecitanyLokalParam(int nRok, const TSYS_Result& r) const;
  void SetLokalVar(const QString& sVariable, const QString& sValue, const QString& sYear = QString()) const;
  QString GetUzavVar(const QString& sVariable, int nYear = 0) const;
  void SetUzavVar(const QString& sVariable, const QString& sValue, const QString& sYear = QString()) const;
  // FOR UPDATE on the year's rows of ksz.uzavierky / ksz.lokal_param, before a
  // function that changes them reads them; false after a reported failure.
  bool LockUzavierky(const QString& sYear = QString()) const;
  bool LockLokalParam(const QString& sYear = QString()) const;
  QString GetHlavnaMena() const;
  int GetHlavnaMenaID() const;
  // The record number of the currency with code sMena (the main one's, when its code
  // was read already); 0 after a reported failure.
  int CisloMeny(const QString& sMena) const;
  QString GetFirma() const;
  QString GetUdajFirmy(const QString& spUdaj) const;
  bool JeFirmaFO() const;
  // VAT rate in percent by rate type and date; -1 when the type has no rate then.
  static int GetSadzbaDPH(const QString& sTyp, const QDate& dDatum);

  QString IniPath() const { return sExePath + QStringLiteral("kolmarx.ini"); }

  // Session fields
  QDate dCurDate;
  bool bJU = false, bPU = false, bMZ = false, bSK = false;
  QString sExePath; // program folder, with a trailing "/"
  int nExeVersion = ProgramVerzia();
  int nVersion = 0;
  QString sCaption;
  QString sKlient;
  QString sDatabaza; // name of the connected client database
  QString sRok;
  QString sUctMes;
  long long nMainHandle = -1;
  TSYS_MainNotify* pMainNotify = nullptr; // the main window, while it exists
  QString sUserLogin, sUserPassword;
  bool bReadOnly = false;
  QString sDefaultExportPath, sDLauncher2Path, sDefaultDokPath, sDocumentIntoDB;
  bool bInitKal = false;
  TSYS_ProgressPanel* pProgress = nullptr;

  // Names of the global parameters
  const QString sgUctovnyRok = QStringLiteral("uctovny_rok");
  const QString sgVerziaKlienta = QStringLiteral("verzia_klienta");
  const QString sgNazovUtvaru = QStringLiteral("nazov_utvaru");
  const QString sgDatumZalohy = QStringLiteral("datum_zalohy");
  const QString sgDPHRucne = QStringLiteral("dph_rucne");
  const QString sgMzdy = QStringLiteral("mzdy_installed");
  const QString sgSklad = QStringLiteral("sklad_installed");
  const QString sgPU = QStringLiteral("pu_installed");
  const QString sgJU = QStringLiteral("ju_installed");
  const QString sgHlavnaMena = QStringLiteral("hlavna_mena");
  // Names of the year-parameter columns
  const QString srMesacnyPlatca = QStringLiteral("mesacny_platca");
  const QString srDanoveObdobie = QStringLiteral("danove_obdobie");
  const QString srUctovnyMesiac = QStringLiteral("uctovny_mesiac");
  const QString srKoeficient = QStringLiteral("koeficient");
  const QString srMajetokMesiac = QStringLiteral("majetok_mesiac");
  const QString srUctovnyOdpis = QStringLiteral("uctovny_odpis");
  const QString srDanovyOdpis = QStringLiteral("danovy_odpis");
  const QString srFD_od = QStringLiteral("fd_od");
  const QString srFD_do = QStringLiteral("fd_do");
  const QString srPodlaDodania = QStringLiteral("podla_dodania");
  const QString srMzdyMesiac = QStringLiteral("mzdy_mesiac");
  const QString srZaokruhlenie = QStringLiteral("zaokruhlenie_faktur");
  const QString srPonukatUhradene = QStringLiteral("ponukat_uhradene");
  const QString srPonukatLenRoky = QStringLiteral("ponuka_text_rok");
  const QString srCerpanieKRUcet = QStringLiteral("cerpanie_kr_ucet");
  const QString srBVUctovatKR = QStringLiteral("bv_uctovat_cm_kr");
  const QString srKonfigKodKV = QStringLiteral("konfig_kod_kv");
  const QString srPrepocitatDatumy = QStringLiteral("prepocitat_datumy");

  // The texts every printed report carries, from kolmarx.ini [Tlac]: the footer
  // (Copyright, the program's name when not set) and "Spracoval: " with the name of
  // who prepared it (Spracoval, the login when not set).
  QString GetCopyright() const;
  QString GetSpracoval() const;

  // The name of who prepared the reports, as GetSpracoval gives it without its
  // label: Spracoval of kolmarx.ini [Tlac], the login when not set.
  QString GetSpracovalMeno() const;

  // LockUzavierky and then LockLokalParam of year sYear, in one trip, and behind the
  // locks, under their shared locks, the year's parameter row and the closing rows of
  // years aUzavierky, kept as GetLokalVar and GetUzavVar read them in the
  // transaction: a function that locks its year and then checks its state asks the
  // server once. False after a reported failure.
  bool LockRok(const QString& sYear, const QList<int>& aUzavierky) const;
};

extern TSYS_Global* SYS_Global;
