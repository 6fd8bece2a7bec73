#version 300 es
// A Mesh::Vertex, then a MeshInstance (engine/render/draw_list.h).
layout(location = 0) in vec4 vertexFirst;
layout(location = 1) in vec4 vertexRest;
layout(location = 2) in vec4 row0;
layout(location = 3) in vec4 row1;
layout(location = 4) in vec4 row2;
layout(location = 5) in vec4 surfaceColor;
layout(location = 6) in vec4 veilColor;
layout(location = 7) in vec4 decalRect;
layout(location = 8) in vec4 decalTint;
layout(location = 9) in vec2 decalSizeFill;

uniform mat4 viewProjection;

out vec3 local;
out vec2 decalAt;
centroid out vec3 lightShineAlpha;
out float flatness;
flat out vec4 color;
flat out vec4 veil;
flat out vec4 decalUv;
flat out vec4 decalColor;
flat out float fillHeight;

void main() {
    mat3x4 transform = mat3x4(row0, row1, row2);
    local = vertexFirst.xyz;
    vec3 ownNormal = vec3(vertexFirst.w, vertexRest.xy);
    // A stretched prism keeps the light of an unstretched one.
    mat3 basis = transpose(mat3(transform));
    mat3 turn = mat3(normalize(basis[0]), normalize(basis[1]), normalize(basis[2]));
    vec3 normal = turn * ownNormal;

    // Exactly 1 on a face that looks straight up, which so shows its own colour.
    float light = 0.78 + 0.22 * normal.y - 0.09 * normal.x + 0.16 * min(normal.y, 0.0);
    float glint = pow(max(dot(normal, normalize(vec3(-0.45, 0.65, -0.6))), 0.0), 14.0);
    float sheen = 0.07 * dot(turn * local, vec3(-0.5, 0.0, 0.8)) * max(normal.y, 0.0);
    float shine = vertexRest.z > 0.0 ? vertexRest.z * max(normal.y, 0.0) : vertexRest.z;
    lightShineAlpha = vec3(light, shine + 0.35 * glint + sheen, vertexRest.w);

    // The decal stays upright for the player however the board is turned.
    decalAt = (turn * vec3(local.x, 0.0, local.z)).xz / decalSizeFill.x + 0.5;
    flatness = abs(ownNormal.y);
    color = surfaceColor;
    veil = veilColor;
    decalUv = decalRect;
    decalColor = decalTint;
    fillHeight = decalSizeFill.y;
    gl_Position = viewProjection * vec4(vec4(local, 1.0) * transform, 1.0);
}
