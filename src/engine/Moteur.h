// The retained-mode scene layer of the program: frames in a tree, mesh builders made
// of coloured and textured faces, meshes, textures, wraps, lights, devices and
// viewports that project and pick. Everything here lives on the CPU; the drawing
// itself is done by a renderer plugged into the device (engine/gl).
//
// Conventions, one set for the whole program:
//  - Axes are left-handed with y up: x to the right, y up, z away from the viewer. A
//    camera looks along its own +z with its +y up.
//  - Points are row vectors: a frame's transform M carries a point p of the frame to
//    p * M in its parent. "Combined before" (Before) puts a new transform in front of
//    M (it acts in the frame's own axes), "after" (After) behind it (it acts in the
//    parent's axes).
//  - A rotation about (0, 1, 0) by t radians is exactly Tourne_Vertical (base/Vecteur.h):
//    (x, y, z) becomes (x cos t + z sin t, y, -x sin t + z cos t). Other axes follow
//    the same rule (Rodrigues' formula with axis x v).
//  - Faces are single-sided: a face is seen from the side where its vertices turn
//    clockwise on the screen. Its normal (v1 - v0) x (v2 - v0) points to that side.
//  - Colours are packed 0xAARRGGBB.
// Objects are handed out as std::shared_ptr; a frame holds its children, visuals and
// lights, and knows its parent only weakly.
//
// Each concept has its header; this one brings them all.
#pragma once

#include "engine/Device.h"
#include "engine/Direct3DRM.h"
#include "engine/Erreur_Moteur.h"
#include "engine/Frame.h"
#include "engine/Light.h"
#include "engine/Maths.h"
#include "engine/Mesh.h"
#include "engine/MeshBuilder.h"
#include "engine/Moteur_Fwd.h"
#include "engine/Texture.h"
#include "engine/Viewport.h"
#include "engine/Wrap.h"
