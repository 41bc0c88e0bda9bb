#pragma once

// Makes the "Tahoma" faces the windows are drawn with available to the program when the system does
// not offer them under that name but has them installed elsewhere (Debian's fonts-wine).
void provideWindowsFonts();
