#pragma once

class TUCT_UzavierkaPrevody;

// The ledger of the year Y+1 after the working year Y: emptied for a new take-over,
// then opened with the balances of Y. Both run in the caller's transaction and raise
// EKolmar with their message on a failure.
class TUCT_OtvorenieHlavnejKnihy {
public:
  // The ledger rows of Y+1 and their register rows deleted, every journal line of
  // Y+1 marked as not taken over.
  static void FPripravaHlavnejKnihy();
  // The temporary accounts and rows of the closing transfers removed from Y; every
  // balance of Y on an account of classes 0 to 4 and 7 carried into an opening
  // balance of Y+1 per required dimension (and, on an account kept per document, per
  // document, where the dimensions' balance is not zero); the result of Y (the
  // parameters 702_MD and 702_DAL, deleted afterwards) added to the first row of
  // 431000 in Y+1; the statement layouts of Y copied. The rows are written by one
  // statement; prevody serves the lookups of accounts and rows.
  static void FOtvorenieHlavnejKnihy(TUCT_UzavierkaPrevody& prevody);
};
