-- Makes Pelloquin's three leaderboards when the server starts. Boards that exist already are left as they are.
local nk = require("nakama")

local resets = {
  PelloDailyRanking = "0 0 * * *",
  PelloWeeklyRanking = "0 0 * * 1",
  PelloGlobalRanking = false,
}

for id, reset in pairs(resets) do
  -- Players write their own scores, the highest comes first, and each write replaces the one before.
  nk.leaderboard_create(id, false, "desc", "set", reset or nil, {}, true)
end
