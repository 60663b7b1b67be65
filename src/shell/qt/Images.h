// The pictures of the shell, drawn in code: the program's icon, the four camera-mode
// buttons, the Fit button and the splash logo.
#pragma once

#include <QIcon>
#include <QPixmap>

QIcon Icone_Vorbel();
// The program's icon drawn at one size (square, transparent around it).
QPixmap Image_Icone_Vorbel(int taille);
// The picture of camera-mode button 0..3: full screen, top view, on board, chase.
QIcon Image_ModeVue(int mode);
QPixmap Logo_Vorbel(int taille);
// The Fit button's picture: a piece of track inside the four corners of a frame.
QIcon Image_Cadrer();
