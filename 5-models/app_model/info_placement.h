#pragma once

// Where the information window opens: the stored place ("INFODLG" keys
// "POSX", "POSY", "MAXX", "MAXY"), its size kept within the work area and at
// least 100 pixels each way, moved back to 0 on an axis where it would end
// at or before the screen's start or at or beyond the full screen's end.
struct InfoPlacement {
  int x = 0, y = 0, width = 0, height = 0;
};

InfoPlacement PlaceInfoWindow(InfoPlacement stored, int workWidth, int workHeight, int fullWidth, int fullHeight);
