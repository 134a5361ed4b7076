-- 2.64.71: the asset card list offers the movement of a card and the plan of the
-- accounting depreciation, as a new database has them.
\i create/601_fixed_asset_cards.sql
