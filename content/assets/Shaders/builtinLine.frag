// Edges are feathered by the colours of the vertices, so there is nothing to compute.
in vec4 tint;

out vec4 fragColor;

void main() {
    fragColor = tint;
}
