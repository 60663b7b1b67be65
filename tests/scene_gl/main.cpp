/*
 * Entry point for the drawing tests: hands the command line to Lance_Tests_Dessin and exits with
 * its result.
 */
#include "support/Main_Dessin.h"

int main(int argc, char** argv) { return Lance_Tests_Dessin(argc, argv); }
